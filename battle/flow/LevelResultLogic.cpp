/*
 * Waits for a battle to settle, then moves on to the next sublevel or ends the level. A crushed
 * castle, the last shot or completed goals start a repeated poll, which leads through
 * SublevelCompleted to the next castle or to GameCompleted, and from there, after a delay, to
 * CalculateResults. The two completed flags are kept in Engine and stop either stage from running
 * twice. OnSublevelTweenCompleted clears the sublevel's flag when the next castle is to be played.
 */
#include "battle/flow/LevelResultLogic.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/BattleActivity.h"
#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/goals/LevelGoals.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/hud/PlayWindow.h"
#include "core/data/state/DataGameState.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "weapons/ammo/Ammo.h"

namespace pelto {
namespace {

constexpr const char* Poll = "CheckSteadyScene";
constexpr float FirstPollSeconds = 0.5f;

/// Nothing that still flies, burns or falls could change what comes next.
bool IsOutcomeCertain() {
    // On a score level, crushing all units is not enough; there only the required goals make the
    // outcome certain.
    const Level& level = *Engine::Level();
    return Engine::levelGoals->RequiredCompleted() || (!level.IsScoreLevel() && level.AllSublevelUnitsCrushed());
}

}  // namespace

void LevelResultLogic::Describe(Fields& fields) {
    fields("checkSteadySteadyRate", checkSteadySteadyRate);
    fields("gameOverDelay", gameOverDelay);
    fields("checkSteadySteadyMaxTime", checkSteadySteadyMaxTime);
    fields("checkSteadySteadyMinTime", checkSteadySteadyMinTime);
    fields("set_boost_tutorial_on_victory", set_boost_tutorial_on_victory);
}

bool LevelResultLogic::IsVictoryPending() const {
    // Covers the whole stretch from the start of the wait until BookResult sets _result.
    const bool ending = _checking_steady_scene_active || Engine::SublevelCompleted() || Engine::GameCompleted();
    return ending && _result == BattleResult::None && Engine::levelGoals && Engine::levelGoals->IsWon();
}

void LevelResultLogic::StartCheckingSteadyScene() {
    if (_checking_steady_scene_active || Engine::SublevelCompleted() || Engine::GameCompleted()) {
        return;
    }
    // Clears the counted time and any call still scheduled, since SetCheckingSteadySceneActive can
    // lower the flag without cancelling the poll.
    StopCheckingSteadyScene();
    _checking_steady_scene_active = true;
    CallEvery(Poll, FirstPollSeconds, checkSteadySteadyRate, [this] { CheckSteadyScene(); });
}

void LevelResultLogic::StopCheckingSteadyScene() {
    _checking_time = 0;
    _checking_steady_scene_active = false;
    CancelCall(Poll);
}

void LevelResultLogic::CheckSteadyScene() {
    if (!Engine::sublevelManager) {
        StopCheckingSteadyScene();
        return;
    }
    // Polls during destruction are not counted, so the maximum time is counted time and the real
    // wait can be longer.
    if (!IsOutcomeCertain() && IsDestructionUnderWay()) {
        return;
    }
    _checking_time += checkSteadySteadyRate;
    if (HasSettled()) {
        StopCheckingSteadyScene();
        SublevelCompleted();
    }
}

bool LevelResultLogic::HasSettled() const {
    // With the defaults, seven counted polls make 1.4 and the eighth makes 1.6, the first past the
    // minimum of 1.5. A multiplier of 2 stretches the maximum from 7 to 14.
    const float longest = checkSteadySteadyMaxTime * CurrentSublevel()->final_checking_time_multiplier;
    return _checking_time >= checkSteadySteadyMinTime &&
           (_checking_time >= longest || IsOutcomeCertain() || Engine::IsCurrentSceneStable());
}

void LevelResultLogic::SublevelCompleted() {
    if (Engine::SublevelCompleted()) {
        return;
    }
    Engine::SetSublevelCompleted(true);
    Engine::gameEventManager->OnSublevelCompleted();
    ++Engine::GameState().stats.sublevelsCompleted;
    // Surviving units end the level as well. Play moves on only from a crushed castle with another
    // one to come and required goals still open.
    if (Engine::levelGoals->RequiredCompleted() || !Engine::Level()->AllSublevelUnitsCrushed() ||
        Engine::sublevelManager->EndReached()) {
        GameCompleted();
    } else {
        Engine::gameController->MoveToNextSublevel();
    }
}

void LevelResultLogic::GameCompleted() {
    if (Engine::GameCompleted()) {
        return;
    }
    Engine::SetGameCompleted(true);
    StopCheckingSteadyScene();
    Engine::touchController->SetDisabled(true);
    Engine::camera->Stop();
    Engine::gameEventManager->SafeTweenToCastle();
    // For a win, the value returned for the ammo scores prolongs the delay: 1.5 on top of the
    // default 2 puts the results 3.5 seconds away.
    const float bonusSeconds = Engine::levelGoals->IsWon() ? PlayWindow().CalculateAmmoScores() : 0;
    CallAfter("CalculateResults", gameOverDelay + bonusSeconds, [this] { CalculateResults(); });
}

void LevelResultLogic::OnUnitKilled() {
    const Level& level = *Engine::Level();
    if (!level.AllSublevelUnitsCrushed()) {
        return;
    }
    // On the last castle of a score level, the player may go on shooting for the missing goals
    // while ammo remains.
    if (Engine::sublevelManager->EndReached() && !IsOutcomeCertain() && !level.Ammo().IsEmpty()) {
        Engine::gameUIController->ShowScoreReminder();
        return;
    }
    // Reset here because StartCheckingSteadyScene returns early when a poll is already running;
    // the kill thus restarts the minimum wait.
    _checking_time = 0;
    StartCheckingSteadyScene();
}

void LevelResultLogic::OnProjectileSent() {
    if (Engine::Level()->Ammo().IsEmpty()) {
        StartCheckingSteadyScene();
    }
}

void LevelResultLogic::OnBoostSpawnCompleted() {
    WaitOnlyIfWon();
}

void LevelResultLogic::OnPlayOn() {
    _result = BattleResult::None;
    Engine::levelGoals->OnPlayOn();
    WaitOnlyIfWon();
}

void LevelResultLogic::WaitOnlyIfWon() {
    if (Engine::levelGoals->RequiredCompleted()) {
        StartCheckingSteadyScene();
    } else {
        StopCheckingSteadyScene();
    }
}

void LevelResultLogic::OnSublevelTweenCompleted() {
    // The castle left behind may have met the last goal as it fell.
    if (Engine::Level()->Ammo().IsEmpty() || Engine::levelGoals->RequiredCompleted()) {
        GameCompleted();
    } else {
        // While this flag is set, StartCheckingSteadyScene refuses to start, so the new castle
        // could never be completed without clearing it.
        Engine::SetSublevelCompleted(false);
    }
}

}  // namespace pelto
