/*
 * Swings an object's height between its original value and a fraction of it for as long as the
 * component is enabled.
 */
#include "castle/units/UnitBreathingTween.h"

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"

namespace pelto {

void UnitBreathingTween::Describe(Fields& fields) {
    fields("y_change", y_change);
    fields("tween_time", tween_time);
}

void UnitBreathingTween::OnCreate() {
    // Taken once, so that stopping in mid-breath and starting again does not shrink the object
    // little by little.
    _default_scale_y = Object().LocalScale().y;
}

void UnitBreathingTween::StartAnimation() {
    StopAnimation();
    const auto setHeight = [this](float height) {
        // Width and depth are read afresh at each step, so changes made to them meanwhile survive.
        Object().SetLocalScale({Object().LocalScale().x, height, Object().LocalScale().z});
    };
    Tween::Value(*this, _default_scale_y, _default_scale_y * y_change, tween_time, setHeight)
        .SetDelay(tween_time * CosmeticRandom::Value())
        .SetPingPong();
}

void UnitBreathingTween::StopAnimation() {
    Tween::CancelOwnedBy(*this);
}

}  // namespace pelto
