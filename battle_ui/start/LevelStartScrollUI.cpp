/*
 * Builds goal rows from a template in two groups, required and bonus, each under its own parent,
 * and marks those that are met. `Init` reads the level state and the quest and filter settings, so
 * these have to be set before it. In standalone use `OnCreate` takes the state and the goals from
 * the level being played. Each later enabling marks the rows again.
 */
#include "battle_ui/start/LevelStartScrollUI.h"

#include "battle/goals/LevelGoals.h"
#include "battle_ui/start/GoalRow.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/interface/ImageHighlighter.h"
#include "core/pool/ObjectPool.h"
#include "level/Level.h"
#include "level/file/DataInfoLevel.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float BlinkSeconds = 0.25f;

}  // namespace

void LevelStartScrollUI::Describe(Fields& fields) {
    fields("levelTitle", levelTitle);
    fields("levelNumber", levelNumber);
    fields("content", content);
    fields("bonusContent", bonusContent);
    fields("goalRowTemplate", goalRowTemplate);
    fields("rowMarker", rowMarker);
    fields("bonusRowMarker", bonusRowMarker);
    fields("standalone", standalone);
    fields("checkLevelGoals", checkLevelGoals);
}

void LevelStartScrollUI::OnCreate() {
    if (standalone && Engine::Level()) {
        SetLevelState(Engine::Level()->State());
        Init(Engine::Level()->Info().title, Engine::Level()->Info().goals);
    }
}

// Call it once for a list: it adds to the rows already there and moves the bonus block on from
// where it stands.
void LevelStartScrollUI::Init(const std::string& title, const std::vector<DataLevelGoal>& goals) {
    levelTitle->SetText(title);
    levelNumber->SetText(_quest || _level_state.name == Consts::DailyQuest ? "Daily Quest"
                                                                           : _level_state.ReadableLevelNumber());
    for (const DataLevelGoal& goal : goals) {
        if (goal.required || !(_quest || _only_general_goals)) {
            AddRow(goal);
        }
    }
    bonusContent->Object().SetActive(!_bonus_goals.empty());
    // Only the required rows after the first push the bonus block down: three rows of height 40
    // move it by 80. The `max` keeps an empty list from wrapping around, since the size is
    // unsigned.
    const auto extraLines = static_cast<float>(std::max<std::size_t>(_required_goals.size(), 1) - 1);
    bonusContent->SetAnchoredY(bonusContent->AnchoredPosition().y - rowMarker->Height() * extraLines);
    UpdateMedals();
}

void LevelStartScrollUI::UpdateMedals() {
    for (const auto* rows : {&_required_goals, &_bonus_goals}) {
        for (GoalRow* row : *rows) {
            CheckGoal(*row);
        }
    }
}

void LevelStartScrollUI::CheckGoal(GoalRow& row) const {
    const bool saved = _level_state.IsGoalCompleted(row.GoalId());
    // The blink is for a goal that was met in this play and is not in the saved state yet.
    row.SetCompleted(IsMet(row.GoalId()), checkLevelGoals && !saved);
}

bool LevelStartScrollUI::IsMet(int goalId) const {
    // Live results count only when they are asked for and present; otherwise the saved state
    // answers.
    return checkLevelGoals && Engine::levelGoals ? Engine::levelGoals->IsGoalCompleted(goalId)
                                                 : _level_state.IsGoalCompleted(goalId);
}

void LevelStartScrollUI::AddRow(const DataLevelGoal& goal) {
    SceneObject* object =
        ObjectPool::CreateLocal(goalRowTemplate, goal.required ? content.Get() : &bonusContent->Object());
    if (!object) {
        return;
    }
    GoalRow& row = *object->Get<GoalRow>();
    row.SetGoalInfo(goal);
    if (IsMet(goal.goalId)) {
        Tween::After(row, BlinkSeconds, [&row] { row.medalHighlight->Blink(1); }).SetRealTime();
    } else {
        Tween::Alpha(row.icon->Object(), 0.5f, BlinkSeconds).SetPingPong(2).SetRealTime();
    }
    auto& rows = goal.required ? _required_goals : _bonus_goals;
    const Vec2 first = (goal.required ? rowMarker : bonusRowMarker)->AnchoredPosition();
    // The row is not in its list yet, so the first one lands on the marker and the third two
    // heights below it.
    row.Get<UiRect>()->SetAnchoredPosition(first - Vec2(0, rowMarker->Height() * static_cast<float>(rows.size())));
    rows.emplace_back(row);
}

}  // namespace pelto
