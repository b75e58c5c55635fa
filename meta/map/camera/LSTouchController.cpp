/*
 * Sorts finger events on the map into drags, which go to the camera controller, and taps, which go
 * to the tappable object that a ray from the camera hits. A drag starts in OnFingerSet and ends in
 * OnUpdate, once no finger outside the interface is left. Normal input has to pass TakesInput, but
 * during a tutorial taps go through HandleTutorialTap and AcceptsTapOn, so one level button can
 * work on a blocked map.
 */
#include "meta/map/camera/LSTouchController.h"

#include "battle/touch/ITappable3D.h"
#include "meta/map/LS.h"
#include "meta/map/LSTooltips.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/camera/LSCameraController.h"
#include "meta/map/levels/LSLevelButton.h"
#include "platform/input/Finger.h"
#include "platform/input/Fingers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace pelto {
namespace {

/// The first tutorial on the map leads to the second level.
constexpr int TaughtLevel = 1;
/// Pixels. A finger that has dragged further is not tapping.
constexpr float DragNotTap = 20;

}  // namespace

void LSTouchController::Describe(Fields& fields) {
    fields("mask", mask);
    fields("ls", ls);
}

void LSTouchController::OnEnable() {
    Fingers::Down().Connect(this, [this](const Finger&) { ls->lsTooltips->HideAll(); });
    Fingers::Held().Connect(this, [this](const Finger& finger) { OnFingerSet(finger); });
    Fingers::Tapped().Connect(this, [this](const Finger& finger) { OnFingerTap(finger); });
    _instance = this;
}

void LSTouchController::OnDisable() {
    Fingers::Disconnect(this);
    // Another controller may have been enabled meanwhile and must keep its place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void LSTouchController::OnUpdate() {
    // A drag held under a panel is let go once the map is back.
    if (!TakesInput() || !ls->lsCamera) {
        return;
    }
    if (_state == InputState::ZoomYaw && Fingers::OutsideUi().empty()) {
        ResetState();
        ls->cameraController->Stop();
    }
}

bool LSTouchController::Disabled() const {
    return _disabled || IsCallPending("UnlockTaps");
}

void LSTouchController::SetDisabledDelay(float delay) {
    UnlockTaps();
    // The call itself does nothing; while it is pending, Disabled reports true. Cancelling the
    // earlier one first makes the newest delay count, even when it is shorter.
    CallAfter("UnlockTaps", delay, [] {});
}

void LSTouchController::UnlockTaps() {
    CancelCall("UnlockTaps");
}

void LSTouchController::ResetState() {
    _state = InputState::None;
}

bool LSTouchController::AcceptsTapOn(const LSLevelButton* button) const {
    if (!ls->tutorials->IsAnyTutorialActive()) {
        return TakesInput();
    }
    // TakesInput is not asked here, since the tutorial itself may have blocked it.
    return ls->tutorials->IsLevelTapTutorialActive() && button && button->levelNumber == TaughtLevel;
}

bool LSTouchController::TakesInput() const {
    return !OverlayVisible && !Disabled() && ls->Activated;
}

void LSTouchController::OnFingerSet(const Finger& finger) {
    // Held comes with one finger, while ZoomYaw is given all of them, so only the first may pass
    // or two fingers would move the map twice. ZoomYaw stands last because asking it already moves
    // the camera.
    if (!TakesInput() || finger.overUi || finger.startedOverUi || finger.id != Fingers::All().front().id ||
        !ls->cameraController->ZoomYaw(Fingers::All())) {
        return;
    }
    if (_state == InputState::None) {
        _zoomyaw_start_position = Vec3(finger.position, 0);
    }
    _state = InputState::ZoomYaw;
}

void LSTouchController::OnFingerTap(const Finger& finger) const {
    if (ls->tutorials->IsAnyTutorialActive()) {
        HandleTutorialTap(finger);
        return;
    }
    if (!TakesInput() || finger.overUi) {
        return;
    }
    // Measured from where the drag began, so a finger that strayed and came back within 20 pixels
    // still taps.
    if (_state == InputState::ZoomYaw && Distance(_zoomyaw_start_position, Vec3(finger.position, 0)) > DragNotTap) {
        return;
    }
    Vec3 point;
    if (ITappable3D* tapped = RaycastTappable(finger, point)) {
        tapped->OnTap3D(point);
    }
}

void LSTouchController::HandleTutorialTap(const Finger& finger) const {
    Vec3 point;
    ITappable3D* tapped = finger.overUi ? nullptr : RaycastTappable(finger, point);
    // A tappable that is no Component gives null here, and so is refused during a tutorial.
    const auto* tappable = dynamic_cast<const Component*>(tapped);
    if (tapped && AcceptsTapOn(tappable ? tappable->Get<LSLevelButton>() : nullptr)) {
        tapped->OnTap3D(point);
    }
}

ITappable3D* LSTouchController::RaycastTappable(const Finger& finger, Vec3& hit_point) const {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(finger.position), Physics::Unlimited, mask);
    ITappable3D* tapped = hit ? hit->collider->Get<ITappable3D>() : nullptr;
    if (tapped) {
        hit_point = hit->point;
    }
    return tapped;
}

}  // namespace pelto
