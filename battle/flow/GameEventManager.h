#pragma once

#include "core/events/EventManager.h"
#include "core/interface/BackKey.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace pelto {

class AmmoButton;
class Character;
class TriggerZone;

/// The battle's switchboard. It turns game events into statistics, changes of the interface and calls of the result
/// logic (GameEventManager.cpp), answers the buttons and the back key (GameEventManagerControls.cpp), and points out
/// the last defenders to an idle player (GameEventManagerIdle.cpp).
class GameEventManager final : public Component {
public:
    float tweenToWeaponDelay = 1;              ///< Seconds from a castle's build-up until the hint is put away.
    float boost_spawn_delay = 0.5f;            ///< Seconds from a start with a boost until its crate appears.
    float scene_velocity_laugh_threshold = 2;  ///< Units a second below which the survivors of a hit dare to laugh.

    void Describe(Fields& fields) override;
    /// Every button handler below, under its own name.
    void DescribeHandlers(Handlers& handlers) override;
    void OnLateUpdate() override;
    void OnDisable() override { Unregister(); }

    void Register();
    void Unregister() { _eventManager.removeAllListeners(); }

    void SpawnBoostBox();
    void BoostSpawnCompleted();
    void AimingCancelled();
    void OnSublevelCompleted();
    /// Unless the camera is following a shot.
    void SafeTweenToCastle();

    // Button handlers.
    void OnSpeedUpButtonPressed();
    void OnQuickRestartButtonPressed();
    void OnVictoryRestartButtonPressed();
    void OnPauseRestartButtonPressed();
    void OnRetryPanelRestartButtonPressed();
    void OnVictoryContinueTapped();
    void LevelStartCloseTapped();
    void OnPauseMenuExitLevelTapped();
    void OnPauseMenuResumeTapped();
    void OnRetryPanelExitLevelTapped();
    void LightsButtonTapped();
    void PausePressed();
    void ResumePressed();
    void HelpPressed();
    void WeaponChangePressed();
    void ScrollLeftPressed();
    void ScrollRightPressed();
    void TapOnRestAmmo();

    void TapOnAmmo(AmmoButton& button);
    void HandleTriggerZoneTouch(const TriggerZone& zone);
    /// The play window is faded out, or waits for a boost crate; its buttons do nothing.
    bool IsUITweening() const;
    /// Restarts the level, after showing whatever the player has won.
    void ReloadTapped();
    /// Leaves the level, after granting the chest for a full set of gift boxes.
    void CheckAdditionalChests();

    void ResetInactivityTime() { _inactivity_time = 0; }
    void OnInactivityDetected();
    void HighlightUnit(Character& unit);
    void EveryoneLaughs();

private:
    static constexpr float FirstHintSeconds = 5;

    void OnGameStarted(LevelStartType type);
    void OnUnitKilled();
    void OnScoreReceived(int score);
    void OnProjectileSent();
    void OnAimingStarted();
    void OnStoppedFollowingProjectile();
    void OnDirectHit(const CastleBlock* block);
    void OnUIEvent(UIEvent event);
    void OnGoalsCompleted();
    void OnGoalsFailed();
    void OnLevelBuildUpCompleted();

    void OnBackKey();
    void WatchIdleness();

    EventManager _eventManager;
    float _inactivity_time = 0;
    float _max_inactivity_time = FirstHintSeconds;
    BackKey _back_key;
    bool _wait_to_laugh = false;
    bool _continue_tapped = false;
};

}  // namespace pelto
