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

}  // namespace

void LSTouchController::Describe(Fields& fields) {
    fields("mask", mask);
    fields("ls", ls);
}

void LSTouchController::OnEnable() {
    Fingers::Down().Connect(this, [this](const Finger&) { ls->lsTooltips->HideAll(); });
    Fingers::Held().Connect(this, [this](const Finger& finger) { OnFingerSet(finger); });
    Fingers::Tapped().Connect(this, [this](const Finger& finger) { OnFingerTap(finger); });
}

void LSTouchController::OnDisable() {
    Fingers::Disconnect(this);
}

void LSTouchController::OnUpdate() {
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
    return ls->tutorials->IsLevelTapTutorialActive() && button && button->levelNumber == TaughtLevel;
}

bool LSTouchController::TakesInput() const {
    return !OverlayVisible && !Disabled() && ls->Activated;
}

void LSTouchController::OnFingerSet(const Finger& finger) {
    if (TakesInput() && !finger.overUi && !finger.startedOverUi && finger.id == Fingers::All().front().id &&
        ls->cameraController->ZoomYaw(Fingers::All())) {
        _state = InputState::ZoomYaw;
    }
}

void LSTouchController::OnFingerTap(const Finger& finger) const {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(finger.position), Physics::Unlimited, mask);
    ITappable3D* tapped = hit ? hit->collider->Get<ITappable3D>() : nullptr;
    if (tapped && !finger.overUi && AcceptsTapOn(hit->collider->Get<LSLevelButton>())) {
        tapped->OnTap3D(hit->point);
    }
}

}  // namespace pelto
