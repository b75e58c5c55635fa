/*
 * Routes finger events to the interface, the camera or the weapon, and manages the screen's sleep
 * lock. A held finger may put the controller into ZoomYaw, and OnUpdate ends that state once no
 * finger is left outside the interface. A lifted finger is offered to the interface first and
 * then, if AcceptsTaps allows it, to the battlefield. Both handlers work only between OnEnable and
 * OnDisable.
 */
#include "battle/touch/TouchController.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/goals/LevelGoals.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "castle/ground/TriggerZone.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/UIUtils.h"
#include "platform/input/Fingers.h"
#include "platform/services/Device.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/INeedSecondTap.h"

namespace pelto {
namespace {

constexpr const char* UnlockCall = "UnlockTaps";

bool IsCrateDelivering() {
    return PlayWindow().ammoPanel->Disabled();
}

}  // namespace

void TouchController::OnEnable() {
    Fingers::Up().Connect(this, [this](const Finger& finger) { OnFingerUp(finger); });
    Fingers::Held().Connect(this, [this](const Finger& finger) { OnFingerSet(finger); });
    ResetAutoLock();
}

void TouchController::OnDisable() {
    Fingers::Disconnect(this);
    RestoreAutoLockToSystem();
}

void TouchController::OnUpdate() {
    // This stands before the battle checks, so the screen may sleep even with no battle or with
    // input disabled. With the default of 60, a last touch at 100 releases the lock at 160.
    if (_sleep_disabled && Clock::Now() - _last_interaction_time >= autoLockSeconds) {
        RestoreAutoLockToSystem();
    }
    GameController* battle = Engine::gameController;
    if (!battle || _disabled || Engine::camera->Locked()) {
        return;
    }
    battle->SetLevelTimeIgnoringRestarts(battle->LevelTimeIgnoringRestarts() + Clock::Delta());
    Engine::GameState().ui.time_in_app += Clock::Delta();
    // Until the state is cleared here, AcceptsTaps refuses taps, so a finger lifted at the end of
    // a drag does not fire.
    if (IsZoomYawing() && Fingers::OutsideUi().empty()) {
        _state = InputState::None;
        Engine::camera->Stop();
    }
}

void TouchController::SetFiringDelay(float delay) {
    // A pending unlock would cut the new delay short: a delay of 1 set at 0 and again at 0.8 must
    // end at 1.8, not at 1.
    CancelCall(UnlockCall);
    _firing_locked = true;
    CallAfter(UnlockCall, delay, [this] { UnlockTaps(); });
}

void TouchController::UnlockTaps() {
    CancelCall(UnlockCall);
    _firing_locked = false;
}

void TouchController::ResetAutoLock() {
    _last_interaction_time = Clock::Now();
    // The device is called only when the lock is not yet held, as this runs for every held finger.
    if (!std::exchange(_sleep_disabled, true)) {
        Device::SetKeepAwake(true);
    }
}

void TouchController::RestoreAutoLockToSystem() {
    _sleep_disabled = false;
    Device::SetKeepAwake(false);
}

bool TouchController::IsWaitingFor2ndTap() const {
    // With no shots in the list all_of is true, so nothing is being waited for.
    return Engine::weaponManager &&
           !std::ranges::all_of(Engine::weaponManager->ShotsTakingSecondTap(), &INeedSecondTap::HasBeenDeactivated);
}

bool TouchController::AcceptsTaps() const {
    return !_disabled && !_firing_locked && !IsZoomYawing() && Engine::weaponManager && !Engine::IsPaused() &&
           !Engine::levelBuildUpActive && !IsCrateDelivering();
}

bool TouchController::CanFire() const {
    return Engine::weaponManager && Engine::weaponManager->CanShoot() && !Engine::levelGoals->RequiredCompleted() &&
           PlayWindow().HasBeenInitialized() && !PlayWindow().ammoPanel->IsWaitingForBoost();
}

void TouchController::OnFingerUp(const Finger& finger) {
    // While more than one finger is outside the interface, a lift belongs to a gesture and is no
    // tap.
    if (finger.cancelled || finger.fromWheel || _disabled || !Engine::gameEventManager || Engine::IsPaused() ||
        Fingers::OutsideUi().size() > 1) {
        return;
    }
    // TapInterface must come before the overUi test, since it does the work for ammo buttons and
    // trigger zones. In cinema view both are skipped and the tap goes on to the battlefield.
    if (!PlayWindow().InCinemaView() && (TapInterface(finger.position) || finger.overUi)) {
        return;
    }
    if (AcceptsTaps()) {
        TapBattlefield();
    }
}

bool TouchController::TapInterface(const Vec2& pixel) {
    using enum UIUtils::ElementSearchType;
    // The firing lock silences only the ammo buttons; trigger zones still answer.
    auto* button = _firing_locked ? nullptr : UIUtils::GetElementUnderPoint<AmmoButton>(pixel, InParents);
    if (button && !IsCrateDelivering() && button->State() != AmmoButton::ButtonState::GoingToNext) {
        Engine::gameEventManager->TapOnAmmo(*button);
        return true;
    }
    const auto* zone = UIUtils::GetElementUnderPoint<TriggerZone>(pixel, OnObject);
    if (zone) {
        Engine::gameEventManager->HandleTriggerZoneTouch(*zone);
    }
    return zone != nullptr;
}

void TouchController::TapBattlefield() {
    CameraController& camera = *Engine::camera;
    // Read before the follow target is dropped below, because LookAfterSecondTap needs the place
    // of the followed shot.
    const std::optional<Vec3> tapped = camera.FollowedShotPosition();
    if (camera.IsFollowingTarget()) {
        camera.SetFollowTarget(nullptr);
    }
    // One tap does one thing: a shot waiting for its second tap comes first, then the camera's
    // return, and only then firing.
    if (IsWaitingFor2ndTap()) {
        Engine::weaponManager->SecondTap();
        camera.LookAfterSecondTap(tapped);
    } else if (!camera.IsCameraAtWeapon() && !camera.IsCameraTweeningToWeapon()) {
        TweenToWeapon();
    } else {
        TryToFire();
    }
}

void TouchController::TryToFire() {
    if (CanFire() && Engine::camera->CastleCamera()->IsWeaponInView()) {
        Engine::weaponManager->Fire();
    }
}

void TouchController::TweenToWeapon() {
    _scroll_happened = true;
    Engine::camera->TweenToWeapon();
    PlayWindow().hint->SlideDown();
    PlayWindow().ammoPanel->SlideUp();
}

void TouchController::OnFingerSet(const Finger& finger) {
    // Any held finger keeps the screen awake outside a pause, even one that the checks below
    // ignore.
    if (!Engine::IsPaused()) {
        ResetAutoLock();
    }
    if (_disabled || !Engine::weaponManager || Engine::camera->Locked() || finger.overUi ||
        Engine::weaponManager->CurrentWeapon()->IsAiming() || IsWaitingFor2ndTap()) {
        return;
    }
    if (Engine::camera->ZoomYaw(Fingers::All())) {
        _state = InputState::ZoomYaw;
        _scroll_happened = true;
    }
}

}  // namespace pelto
