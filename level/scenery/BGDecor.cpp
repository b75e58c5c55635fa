/*
 * Gives a decoration the material of its landscape and rocks it from side to side by turning the
 * whole object. `InitDecor` must run once the object has its place and settings, since it finds
 * the renderer and records the upright rotation, and `Skew` does nothing without them. After that,
 * enabling and disabling start and stop the sway.
 */
#include "level/scenery/BGDecor.h"

#include <bit>

#include "level/scenery/BGStyles.h"
#include "level/scenery/ChangingWind.h"
#include "platform/base/Random.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {

void BGDecor::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("special_material", special_material);
    fields("animate_skew", animate_skew);
    fields("skew_time", skew_time);
    fields("skew_x_offset", skew_x_offset);
    fields("skew_ease_type", skew_ease_type);
}

void BGDecor::InitDecor(LevelBGType bg) {
    _mesh_filter = Get<MeshRenderer>();
    if (!_mesh_filter || !_mesh_filter->SharedMesh()) {
        return;
    }
    if (animate_skew) {
        // Recorded only once, so that a later call does not take a leaning pose for the upright
        // one.
        _upright = _upright.value_or(Object().LocalRotation());
        Skew(-1);
    }
    ApplyStyle(bg);
    // It woke before it had its place and its settings.
    StopAnimation();
    if (IsRunning()) {
        EnableAnimation();
    }
}

void BGDecor::ApplyStyle(LevelBGType bg) {
    const BGStyles* styles = sprites ? sprites->Get<BGStyles>() : nullptr;
    if (!styles || _mesh_filter->SharedMaterial() == styles->GetMaterialByBGType(bg)) {
        return;
    }
    // Where the landscape has no such material, the current one stays.
    if (auto material = special_material ? styles->GetSpecialMaterialByBGType(bg) : styles->GetMaterialByBGType(bg)) {
        _mesh_filter->SetSharedMaterial(std::move(material));
    }
}

void BGDecor::EnableAnimation() {
    if (animate_skew && !_animation_enabled) {
        StartAnimation();
    }
}

void BGDecor::Skew(float v) {
    if (!_upright || !_mesh_filter) {
        return;
    }
    const float wind = ChangingWind::instance ? ChangingWind::instance->current_wind : 0;
    const float height = _mesh_filter->SharedMesh()->LocalBounds().max.y * Object().LocalScale().y;
    // The lean is the angle of a line from the foot to the shifted top. With height 3, wind 0.5,
    // offset 1 and `v` 1, the top moves by 1.5, a lean of about 27 degrees.
    Object().SetLocalRotation(FromToRotation(Axis::Up, {wind + skew_x_offset * v, height, 0}) * *_upright);
}

void BGDecor::StartAnimation() {
    StopAnimation();
    _animation_enabled = true;
    // Dice of its own, so that planting a tree changes nothing else in a scripted battle.
    RandomStream dice(std::bit_cast<std::uint32_t>(Object().LocalPosition().x));
    // The delay spreads out the starts. With a `skew_time` of 2, a plant waits up to 2 seconds and
    // then takes 1 to 4 seconds for each swing.
    const float delay = dice.Range(0.0f, skew_time);
    Tween::Value(*this, -1.0f, 1.0f, skew_time * dice.Range(0.5f, 2.0f), [this](float v) { Skew(v); })
        .SetDelay(delay)
        .SetEase(skew_ease_type)
        .SetPingPong();
}

void BGDecor::StopAnimation() {
    // This ends all tweens on the object, not just the sway.
    Tween::CancelAll(Object());
    _animation_enabled = false;
}

}  // namespace pelto
