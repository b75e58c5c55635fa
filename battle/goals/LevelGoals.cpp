/*
 * Judges a level's goals while the battle runs and again when it ends. `Init` copies the goals and
 * binds matching targets to them by index, so that a crush or a direct hit leads straight to its
 * goal. Goals of score, destruction and defenders are polled by `Check` instead, and those about
 * sparing or shot counts wait for `OnGameCompleted`. Whatever meets a goal ends in `SetCompleted`,
 * which keeps the count of open required goals that `IsWon` reads.
 */
#include "battle/goals/LevelGoals.h"

#include "battle_ui/GameUIController.h"
#include "castle/modifiers/GoalTarget.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/events/GameEvents.h"
#include "level/Level.h"
#include "level/file/DataInfoLevel.h"
#include "level/sublevels/SublevelManager.h"

namespace pelto {
namespace {

using Type = DataLevelGoal::Type;

constexpr const char* CheckCall = "Check";
constexpr float CheckSeconds = 1;

bool HasTargets(const DataLevelGoal& goal) {
    return goal.type == Type::CrushById || goal.type == Type::DontCrushById || goal.type == Type::DirectHitById;
}

/// Left as a real number, since a level file's may be beyond any integer.
double WholeValue(const DataLevelGoal& goal) {
    // A target of 2.9 becomes 2, so the second crush meets it.
    return std::trunc(goal.targetValue);
}

bool IsMetNow(const DataLevelGoal& goal, const Level& level) {
    switch (goal.type) {
        case Type::CrushAllUnits:
            return level.AllSublevelUnitsCrushed() && Engine::sublevelManager->EndReached();
        case Type::AchieveScore:
            return level.Stats().score >= WholeValue(goal);
        case Type::AchieveDestroyRate:
            // Compared without `WholeValue`, since truncating would lower a fractional rate: 0.5
            // would become 0 and be met at once.
            return level.Stats().DestructionRate() >= goal.targetValue;
        default:
            return false;
    }
}

bool HasBattleStarted() {
    return Engine::gameUIController && Engine::gameUIController->UIInitialized();
}

bool IsMedalSaved(int goalId) {
    return Engine::Level() && Engine::Level()->State().IsGoalCompleted(goalId);
}

}  // namespace

void LevelGoals::OnEnable() {
    // Before `Init` there are no goals to check, and `Init` starts the checks itself.
    if (_initialized) {
        StartChecking();
    }
}

void LevelGoals::OnDisable() {
    CancelCall(CheckCall);
}

void LevelGoals::Init() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    for (const DataLevelGoal& goal : Engine::Level()->Info().goals) {
        _goals.push_back({goal});
        _required_count += goal.CountsTowardsVictory();
    }
    _score_level = Engine::Level()->Info().IsScoreLevel();
    // Binding stores indices into `_goals`, so the list must be full before this loop.
    for (GoalTarget* target : Object().FindAll<GoalTarget>(Search::All)) {
        Bind(*target);
    }
    StartChecking();
}

void LevelGoals::Bind(GoalTarget& target) const {
    for (int index = 0; index < std::ssize(_goals); ++index) {
        const DataLevelGoal& goal = _goals[index].goal;
        // Ids match whatever their case. If two goals name the same id, the later one in the list
        // keeps the target.
        if (HasTargets(goal) && ToLower(goal.targetId) == ToLower(target.id)) {
            target.levelGoal = index;
        }
    }
}

void LevelGoals::StartChecking() {
    CallEvery(CheckCall, 0, CheckSeconds, [this] { Check(); });
}

LevelGoals::LevelGoal* LevelGoals::OpenGoalOf(const GoalTarget& target) {
    // A negative index means that no goal was bound. Completed goals are closed, so later hits and
    // crushes no longer change their count.
    return target.levelGoal >= 0 && !_goals[target.levelGoal].completed ? &_goals[target.levelGoal] : nullptr;
}

void LevelGoals::TargetCrushed(GoalTarget& target) {
    LevelGoal* open = OpenGoalOf(target);
    if (!open) {
        return;
    }
    // For things to be spared, the count rises before `required` is looked at, so optional goals
    // are counted for `OnGameCompleted` too. With a target value of 2, the first crush passes and
    // the second fails a required goal.
    if (open->goal.type == Type::CrushById) {
        Credit(*open, target);
    } else if (open->goal.type == Type::DontCrushById && ++open->count >= WholeValue(open->goal) &&
               open->goal.required) {
        _required_failed = true;
        GameEvents::Dispatch<Events::GoalsFailed>();
    }
}

void LevelGoals::TargetDirectHit(GoalTarget& target) {
    if (LevelGoal* open = OpenGoalOf(target); open && open->goal.type != Type::DontCrushById) {
        Credit(*open, target);
    }
}

void LevelGoals::Credit(LevelGoal& goal, GoalTarget& target) {
    // A target that is hit and then crushed counts once towards crushing. Goals of direct hits
    // skip this test, so repeated hits on one target add up.
    if (goal.goal.type == Type::CrushById) {
        if (std::ranges::count(_credited, target.Id()) > 0) {
            return;
        }
        _credited.push_back(target.Id());
    }
    if (++goal.count >= WholeValue(goal.goal)) {
        SetCompleted(goal, true);
    }
}

void LevelGoals::SetCompleted(LevelGoal& goal, bool announce) {
    // The exchange lowers the count only if the goal was still open, so completing it twice in a
    // row changes nothing.
    if (!std::exchange(goal.completed, true) && goal.goal.CountsTowardsVictory()) {
        --_required_count;
    }
    if (announce && RequiredCompleted()) {
        GameEvents::Dispatch<Events::GoalsCompleted>();
    }
}

void LevelGoals::Check() {
    if (!HasBattleStarted()) {
        return;
    }
    for (LevelGoal& goal : _goals) {
        if (!goal.completed && IsMetNow(goal.goal, *Engine::Level())) {
            SetCompleted(goal, true);
        }
    }
}

void LevelGoals::OnGameCompleted() {
    // The last timed check may be up to a second old, and `IsWon` below needs the current state.
    Check();
    for (LevelGoal& goal : _goals) {
        const double limit = WholeValue(goal.goal);
        const bool spared = goal.goal.type == Type::DontCrushById && goal.count < limit;
        const bool thrifty = goal.goal.type == Type::UseNShots && Engine::Level()->Stats().nshots <= limit && IsWon();
        if (spared || thrifty) {
            SetCompleted(goal, false);
        }
    }
}

void LevelGoals::OnPlayOn() {
    for (LevelGoal& goal : _goals) {
        if (goal.goal.type == Type::DontCrushById) {
            // The count is kept, so earlier crushes still weigh against the limit after playing
            // on.
            goal.completed = false;
        }
    }
}

void LevelGoals::SaveMedals() {
    DataStateLevel& progress = Engine::Level()->State();
    for (const LevelGoal& goal : _goals) {
        const int id = goal.goal.goalId;
        if (!goal.completed || progress.IsGoalCompleted(id)) {
            continue;
        }
        // An entry may exist without its medal being earned; it is updated in place rather than
        // added twice.
        if (DataLevelMedalState* medal = progress.GetGoalById(id)) {
            medal->completed = true;
        } else {
            progress.earnedMedals.push_back({id, true});
        }
        Engine::GameState().Levels.SetDirty();
    }
}

int LevelGoals::GetMedalCount() const {
    return static_cast<int>(std::ranges::count(_goals, true, &LevelGoal::completed));
}

bool LevelGoals::IsGoalCompleted(int goal_id) const {
    const auto found = std::ranges::find(_goals, goal_id, [](const LevelGoal& goal) { return goal.goal.goalId; });
    return found != _goals.end() && (found->completed || IsMedalSaved(goal_id));
}

int LevelGoals::StarsEarnedCount() const {
    // Read this before `SaveMedals`: once saved, a medal no longer counts as newly earned.
    return static_cast<int>(std::ranges::count_if(
        _goals, [](const LevelGoal& goal) { return goal.completed && !IsMedalSaved(goal.goal.goalId); }));
}

}  // namespace pelto
