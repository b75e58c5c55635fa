/*
 * Tweens the target to a smaller scale when a finger goes down, and back to its remembered scale
 * when one is lifted or the component is disabled.
 */
#include "core/interface/TapShrink.h"

#include "platform/input/Fingers.h"

namespace pelto {

void TapShrink::Describe(Fields& fields) {
    fields("target", target);
    fields("scaleTo", scaleTo);
    fields("scaleTime", scaleTime);
    fields("deactivateOnTap", deactivateOnTap);
}

void TapShrink::OnEnable() {
    Fingers::Down().Connect(this, [this](const Finger& finger) { OnFingerDown(finger); });
    Fingers::Up().Connect(this, [this](const Finger& finger) { OnFingerUp(finger); });
}

void TapShrink::OnDisable() {
    Fingers::Disconnect(this);
    GrowBack();
}

void TapShrink::OnFingerDown(const Finger&) {
    if (!target) {
        return;
    }
    _initial_scale = _initial_scale.value_or(target->LocalScale());
    _tween.Cancel();
    _tween = Tween::Scale(*target, scaleTo, scaleTime);
}

void TapShrink::OnFingerUp(const Finger&) {
    // Any lifted finger starts the growth, even while another is still down.
    GrowBack();
    if (deactivateOnTap) {
        SetEnabled(false);
    }
}

void TapShrink::GrowBack() {
    if (!target || !_initial_scale) {
        return;
    }
    _tween.Cancel();
    // Forgotten only on completion: a tap halfway through the growth still returns to the scale
    // first remembered.
    _tween = Tween::Scale(*target, *_initial_scale, scaleTime).OnComplete(this, [this] { _initial_scale.reset(); });
}

}  // namespace pelto
