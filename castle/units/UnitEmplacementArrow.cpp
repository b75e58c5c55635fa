/*
 * Bobs an arrow by a tween while the component is enabled, and keeps it on a roster for the same
 * time. Reach works out the space the whole bob takes up, so that its users need not follow the
 * moving arrow.
 */
#include "castle/units/UnitEmplacementArrow.h"

#include "platform/animation/Tween.h"
#include "platform/render/Renderer.h"
#include "platform/render/Roster.h"

namespace pelto {
namespace {

constexpr int Bobs = 1000;

}  // namespace

void UnitEmplacementArrow::Describe(Fields& fields) {
    fields("arrow", arrow);
    fields("offset", offset);
    fields("tween_time", tween_time);
    fields("tween_type", tween_type);
}

void UnitEmplacementArrow::OnCreate() {
    if (arrow) {
        _default_pos = arrow->LocalPosition();
    }
}

void UnitEmplacementArrow::OnEnable() {
    Roster<UnitEmplacementArrow>::Join(*this);
    StartAnimation();
}

void UnitEmplacementArrow::OnDisable() {
    Roster<UnitEmplacementArrow>::Leave(*this);
    StopAnimation();
}

void UnitEmplacementArrow::StartAnimation() {
    if (!arrow) {
        return;
    }
    StopAnimation();
    // A stopped bob can leave the arrow part of the way down, so it starts again from its rest
    // position.
    arrow->SetLocalPosition(_default_pos);
    Tween::MoveLocalAxis(*arrow, 1, _default_pos.y - offset, tween_time).SetEase(tween_type).SetPingPong(Bobs);
}

void UnitEmplacementArrow::StopAnimation() {
    if (arrow) {
        Tween::CancelAll(*arrow);
    }
}

Bounds UnitEmplacementArrow::Reach() const {
    const Renderer* shape = arrow ? arrow->Find<Renderer>() : nullptr;
    if (!shape) {
        // With nothing to draw, the bounds shrink to a point.
        return {Position(), Position()};
    }
    const Bounds now = shape->WorldBounds();
    const SceneObject& holder = *arrow->Parent();
    Bounds reach = now;
    for (const float dip : {0.0f, offset}) {
        // Shifts the present bounds to the top and bottom of the bob. With an unscaled parent at
        // the origin, rest height 10, arrow now at 8 and offset 5, the shifts are +2 and -3.
        const Vec3 shift = holder.ToWorld(_default_pos - Vec3(0, dip, 0)) - arrow->Position();
        reach.Include(Bounds{now.min + shift, now.max + shift});
    }
    return reach;
}

}  // namespace pelto
