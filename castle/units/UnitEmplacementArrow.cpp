#include "castle/units/UnitEmplacementArrow.h"

#include "platform/animation/Tween.h"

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

void UnitEmplacementArrow::StartAnimation() {
    if (!arrow) {
        return;
    }
    StopAnimation();
    arrow->SetLocalPosition(_default_pos);
    Tween::MoveLocalAxis(*arrow, 1, _default_pos.y - offset, tween_time).SetEase(tween_type).SetPingPong(Bobs);
}

void UnitEmplacementArrow::StopAnimation() {
    if (arrow) {
        Tween::CancelAll(*arrow);
    }
}

}  // namespace pelto
