/*
 * Drives a scripted shot as a state machine: OnUpdate polls for the moments the game reaches by
 * itself, and OnTap moves on from those that need the player. The camera goes from the castle to
 * the weapon, one tap starts the swing, the game stops at the release point, a second tap throws,
 * and some lessons need a third to activate the projectile. Until Final, the late update keeps the
 * play window hidden and touch taken. A completed and a failed shot both end in HandOver, which
 * returns the controls and schedules Finish.
 */
#include "battle_ui/tutorials/LevelTutorialController.h"

#include "battle/camera/CameraController.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "battle_ui/tutorials/ScriptedShot.h"
#include "battle_ui/tutorials/TutorialHelper.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "weapons/guides/ProjectileTimeline.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

// Names the delayed call, so that AwaitCamera can ask whether it is still pending.
constexpr const char* FirstLook = "FirstLook";
constexpr Vec3 ShotVelocity{2, 1, 0};
constexpr float PraiseDelay = 4;     ///< Seconds from the last tap.
constexpr float FinishDelay = 5.5f;  ///< Seconds from the last tap.

}  // namespace

bool LevelTutorialController::HasUncompletedTutorial(const std::string& level_name) {
    return (level_name == "Level_1" && !Engine::GameState().ui.tutorialShownLevel1) ||
           TutorialHelper::IsBoostTutorialDue(level_name) || TutorialHelper::IsWeaponTutorialDue(level_name);
}

void LevelTutorialController::Describe(Fields& fields) {
    TutorialOverlay::Describe(fields);
    fields("initial_message", initial_message);
    fields("tap_to_activate_message", tap_to_activate_message);
    fields("great_job_message", great_job_message);
    fields("trebuchet_first_fire_position", trebuchet_first_fire_position);
    fields("recording_enabled", recording_enabled);
    fields("timeline", timeline);
    fields("activation_x", activation_x);
    fields("tween_to_weapon_delay", tween_to_weapon_delay);
    fields("requires_second_tap", requires_second_tap);
    fields("projectile_hp", projectile_hp);
}

void LevelTutorialController::OnEnable() {
    TutorialOverlay::OnEnable();
    Active = true;
}

void LevelTutorialController::OnDisable() {
    TutorialOverlay::OnDisable();
    Active = false;
}

void LevelTutorialController::Show() {
    AnalyticsManager::TutorialStart(Name());
    SetState(State::LevelStartTap);
}

void LevelTutorialController::SetState(State s) {
    _state = s;
    switch (s) {
        case State::LevelStartTap:
            BattleControls::TakeTouch();
            break;
        case State::WaitingForCameraPosition:
            // The empty call is only a timer: while it is pending AwaitCamera returns early, which
            // keeps the castle in view for 2 seconds by default.
            CallAfter(FirstLook, tween_to_weapon_delay, [] {});
            break;
        case State::Final:
            HandOver();
            // Both delays count from this moment, so the praise appears at 4 seconds and stays
            // until Finish destroys the overlay at 5.5, which leaves 1.5 seconds to read it.
            CallAfter("Praise", PraiseDelay, [this] { ShowTutorialText(great_job_message); });
            break;
        default:
            break;
    }
}

void LevelTutorialController::OnUpdate() {
    if (!BattleControls::Exist()) {
        return;
    }
    switch (_state) {
        case State::LevelStartTap:
            if (Engine::gameUIController->UIInitialized()) {
                SetState(State::WaitingForCameraPosition);
            }
            break;
        case State::WaitingForCameraPosition:
            AwaitCamera();
            break;
        case State::WaitingForTrebuchetMoment:
            AwaitSwing();
            break;
        case State::WaitingForActivationMoment:
            AwaitActivation();
            break;
        default:
            break;
    }
}

void LevelTutorialController::OnLateUpdate() {
    // Final is left out because HandOver has shown the window and returned touch, and repeating
    // these calls would take both away again.
    if (_state != State::Final && BattleControls::Exist()) {
        BattleControls::HidePlayWindow();
        BattleControls::TakeTouch();
    }
}

bool LevelTutorialController::WaitsForTap() const {
    return AwaitsShotTap(_state) || _state == State::WaitingForActivationTap;
}

void LevelTutorialController::OnTap() {
    HidePrompt();
    // TakeShotTap answers false when the tap belongs to neither swing nor release. Given
    // WaitsForTap, the only state left is then WaitingForActivationTap.
    if (!TakeShotTap(_state, [this] { Release(); })) {
        Activate();
    }
}

void LevelTutorialController::Finish() {
    // The timeline is stopped before the base class destroys this object.
    if (timeline) {
        timeline->StopAnimation();
    }
    TutorialOverlay::Finish();
}

void LevelTutorialController::AwaitCamera() {
    if (IsCallPending(FirstLook) || !ScriptedShot::CanBegin()) {
        return;
    }
    // This runs each frame until the camera arrives, which is harmless because a tween already
    // under way is not started again.
    ScriptedShot::SendCameraToWeapon();
    if (Engine::camera->IsCameraAtWeapon()) {
        Prompt(initial_message);
        _state = State::WaitingForTap;
    }
}

void LevelTutorialController::AwaitSwing() {
    // A failed swing goes to HandOver directly instead of through SetState, so the player gets the
    // controls back but no praise.
    AwaitShotRelease(_state, trebuchet_first_fire_position, [this] { HandOver(); });
}

void LevelTutorialController::Release() {
    const Projectile* shot = ScriptedShot::FireFromPosition(trebuchet_first_fire_position, ShotVelocity, projectile_hp);
    // Null when nothing was thrown. A lesson with a second tap then hands over at its next update
    // instead of waiting for a projectile that never comes.
    _projectile = shot ? &shot->Object() : nullptr;
    if (timeline && !recording_enabled) {
        timeline->StartAnimation(_projectile);
    }
    SetState(requires_second_tap ? State::WaitingForActivationMoment : State::Final);
}

void LevelTutorialController::AwaitActivation() {
    // Without a projectile, or once the game has stopped waiting for the second tap, there is
    // nothing left to activate, and waiting on would keep the controls from the player.
    if (!_projectile || !Engine::touchController->IsWaitingFor2ndTap()) {
        HandOver();
    } else if (_projectile->Position().x > activation_x) {
        // With the defaults the shot leaves at x = -73.5 and flies until an update finds it beyond
        // -2, at -1.5 for example. Time stops there, so the player can take as long as they like.
        Clock::SetTimeScale(0);
        Prompt(tap_to_activate_message);
        _state = State::WaitingForActivationTap;
    }
}

void LevelTutorialController::Activate() {
    Engine::weaponManager->SecondTap();
    PlayWindow().Disable2ndTapMsg();
    // The lesson's shot is opened over the castle, which is where it comes down.
    Engine::camera->TweenToCastle();
    // Time has stood still since AwaitActivation stopped it, and the opened shot can't come down
    // until it runs again.
    Engine::ResetTimeScale();
    SetState(State::Final);
}

void LevelTutorialController::HandOver() {
    // AwaitSwing and AwaitActivation come here without SetState, so the state is set here too.
    // Otherwise the next update would hand over again and report the completion twice.
    _state = State::Final;
    BattleControls::ShowPlayWindow();
    BattleControls::ReturnTouch();
    AnalyticsManager::TutorialComplete(Name());
    CallAfter("Finish", FinishDelay, [this] { Finish(); });
}

}  // namespace pelto
