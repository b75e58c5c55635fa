#pragma once

#include "platform/scene/Component.h"

namespace pelto {

enum class BattleResult { None, Victory, Defeat };

/// Decides how a battle goes on. It waits for the castle to settle, then moves to the next one or ends the level
/// (LevelResultLogic.cpp), and books what a victory pays (LevelResultLogicRewards.cpp).
class LevelResultLogic final : public Component {
public:
    float checkSteadySteadyRate = 0.2f;     ///< Seconds between two polls of the wait.
    float gameOverDelay = 2;                ///< Seconds from the end of the level to its results.
    float checkSteadySteadyMaxTime = 7;     ///< Counted seconds after which the wait ends, calm or not.
    float checkSteadySteadyMinTime = 1.5f;  ///< Counted seconds before which it never ends.
    bool set_boost_tutorial_on_victory = false;

    void Describe(Fields& fields) override;
    void OnDisable() override { CancelCalls(); }

    /// None until the results have been booked, and again after a play-on.
    BattleResult Result() const { return _result; }
    /// The level is won, but leaving it now would lose the win.
    bool IsVictoryPending() const;
    /// Runs once the result is booked, in place of its panel. The last wish counts.
    void AfterResult(Action then) { _after_result = std::move(then); }

    bool CheckingSteadySceneActive() const { return _checking_steady_scene_active; }
    void SetCheckingSteadySceneActive(bool active) { _checking_steady_scene_active = active; }
    void StartCheckingSteadyScene();
    void StopCheckingSteadyScene();
    void CheckSteadyScene();
    void SublevelCompleted();
    void GameCompleted();

    void OnUnitKilled();
    void OnProjectileSent();
    void OnRequiredGoalsCompleted() { StartCheckingSteadyScene(); }
    void OnRequiredGoalsFailed() { GameCompleted(); }
    void OnBoostSpawnCompleted();
    void OnPlayOn();
    void OnSublevelTweenCompleted();

    void CalculateResults();
    void VictoryLogic();
    void PVPVictoryLogic();
    void SyncAchievements();
    /// Marks the tutorials of the level just won as seen.
    void CheckTutorials();

private:
    bool HasSettled() const;
    void WaitOnlyIfWon();
    void BookResult(bool victory);

    BattleResult _result = BattleResult::None;
    Action _after_result;
    float _checking_time = 0;
    bool _checking_steady_scene_active = false;
};

}  // namespace pelto
