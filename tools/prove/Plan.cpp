/*
 * Plays shots as script lines and reads how the battle stands. `Shot::Lines` is the one place
 * where a shot becomes text; `Play` and `Try` both execute that text. `Outcome::Of` then gathers
 * the result, the goals and the statistics from the running engine, so it describes the battle at
 * the moment of the call.
 */
#include "tools/prove/Plan.h"

#include <iomanip>
#include <sstream>

#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "tools/script/Gunnery.h"
#include "tools/script/ScriptRunner.h"
#include "weapons/ammo/Ammo.h"

namespace pelto::prover {
namespace {

std::string TimedLine(const char* command, float seconds) {
    std::ostringstream line;
    // Times are rounded to milliseconds, 0.12345 to `0.123`. As trials run this same text, they
    // feel the rounding just as the script does.
    line << command << ' ' << std::fixed << std::setprecision(3) << seconds;
    return line.str();
}

BattleResult Result() {
    return Engine::gameController->levelResultLogic()->Result();
}

bool HoldsMedal(const LevelGoals::LevelGoal& goal) {
    // A goal of restraint holds while its count is below the target: with a target of 2, one
    // crushed still holds and two do not.
    return goal.completed ||
           (goal.goal.type == DataLevelGoal::Type::DontCrushById && goal.count < goal.goal.targetValue);
}

}  // namespace

std::vector<std::string> Shot::Lines() const {
    std::vector<std::string> lines = {Concat("load ", CardTypeName(kind)), TimedLine("shoot", swing)};
    if (secondTap > 0) {
        lines.push_back(TimedLine("second-tap", secondTap));
    }
    lines.emplace_back("settle");
    return lines;
}

void Shot::Play(ScriptRunner& runner) const {
    for (const std::string& line : Lines()) {
        runner.Execute(line);
    }
}

Shot Shot::Try(ScriptRunner& runner) const {
    Shot played = *this;
    for (const std::string& line : Lines()) {
        if (line.starts_with("second-tap") && !Engine::touchController->IsWaitingFor2ndTap()) {
            // Clearing the tap makes `Lines` of the returned shot match what was run. The question
            // can only be asked here, after `shoot` has run.
            played.secondTap = 0;
        } else {
            runner.Execute(line);
        }
    }
    return played;
}

Outcome Outcome::Of(ScriptRunner& runner) {
    Outcome outcome{.decided = Gunnery::IsDecided()};
    if (outcome.decided) {
        // The battle can be decided before its result is set, and reading too early would count a
        // win as none.
        runner.WaitUntil([] { return Result() != BattleResult::None; });
    }
    outcome.won = Result() == BattleResult::Victory;
    outcome.lostOverRuin = outcome.decided && !outcome.won && !Engine::levelGoals->RequiredCompleted() &&
                           !Engine::Level()->Ammo().IsEmpty() && Engine::Level()->AllSublevelUnitsCrushed() &&
                           Engine::sublevelManager->EndReached();
    outcome.score = Engine::Level()->Stats().score;
    outcome.destruction = Engine::Level()->Stats().DestructionRate();
    // Bits follow the order of the goals, the first being 1: holding the first and third of three
    // gives 5.
    for (unsigned bit = 1; const LevelGoals::LevelGoal& goal : Engine::levelGoals->Goals()) {
        outcome.medals |= HoldsMedal(goal) ? bit : 0;
        bit <<= 1;
    }
    return outcome;
}

}  // namespace pelto::prover
