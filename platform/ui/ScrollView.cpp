/*
 * Moves a content rectangle behind a window by finger, fling, wheel or normalised position. A drag
 * writes the content's position directly and keeps a smoothed speed; after the drag, OnLateUpdate
 * carries that speed on, lets it decay and pulls the content back into Range. The content's local
 * position is itself the scroll state, so UiRect takes a scroll for a move of the object.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float FarthestPull = 140;   ///< Units beyond an end that a finger approaches but never reaches.
constexpr float Friction = 3;         ///< Per second. A fling travels its speed divided by this.
constexpr float SpringRate = 14;      ///< Per second.
constexpr float SpeedSmoothing = 20;  ///< Per second. Lower lets a finger that has stopped still fling.
constexpr float RestingSpeed = 4;     ///< Units a second.
constexpr float UnitsPerNotch = 160;

float Decay(float rate) {
    return std::exp(-rate * Clock::RealDelta());
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("inertia", inertia);
}

void ScrollView::OnLateUpdate() {
    if (!content || _dragging) {
        return;
    }
    const Vec2 offset = Offset() + _velocity * Clock::RealDelta();
    const Vec2 overshoot = Overshoot(offset);
    SetOffset(offset - overshoot * (1 - Decay(SpringRate)));
    // More than a unit beyond an end, the speed dies at 28 per second instead of 3, so a fling
    // gives way to the spring instead of coasting on against it.
    _velocity *= Decay(Length(overshoot) > 1 ? 2 * SpringRate : Friction);
    if (Length(_velocity) < RestingSpeed) {
        _velocity = Vec2(0);
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0);
}

void ScrollView::OnDragBegin(const Finger&) {
    _dragging = content != nullptr;
    _velocity = Vec2(0);
    _pulledTo = content ? Offset() : Vec2(0);
}

void ScrollView::OnDrag(const Finger& finger) {
    const Vec2 step = finger.Delta() / Vec2(Object().WorldScale()) * Axes();
    // An object scaled to zero makes the step infinite or NaN, which would stay in _pulledTo for
    // the rest of the drag.
    if (!_dragging || !content || !IsFinite({step, 0}) || Clock::RealDelta() <= 0) {
        return;
    }
    _pulledTo += step;
    const Vec2 overshoot = Overshoot(_pulledTo);
    // About half the finger's movement shows at first, then less and less: 280 units beyond an end
    // show as 280 * 140 / (280 + 280) = 70. _pulledTo adds up the unresisted steps, so a finger
    // that turns back retraces the same curve.
    SetOffset(_pulledTo - overshoot + overshoot * FarthestPull / (glm::abs(overshoot) + 2 * FarthestPull));
    if (inertia && !finger.up) {
        _velocity = Lerp(step / Clock::RealDelta(), _velocity, Decay(SpeedSmoothing));
    }
}

void ScrollView::OnDragEnd(const Finger&) {
    _dragging = false;
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) {
        return Vec2(0);
    }
    const Rect range = Range();
    const auto along = [&](int axis) {
        return range.Size()[axis] > 0 ? (range.max - Offset())[axis] / range.Size()[axis] : 0;
    };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(const Vec2& position) {
    if (!content) {
        return;
    }
    UiRect::Arrange(Object());
    const Rect range = Range();
    _velocity = Vec2(0);
    _pulledTo = range.max - range.Size() * position;
    SetOffset(_pulledTo);
}

void ScrollView::Roll(float notches) {
    // One notch adds 160 * 3 = 480 units a second, which the friction lets travel about 480 / 3 =
    // 160 units.
    _velocity += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * UnitsPerNotch * Friction;
}

Rect ScrollView::Range() const {
    const Rect view = UiRect::RectOf(&Object());
    const Rect own = content->LocalRect();
    const Vec2 scale(content->Object().LocalScale());
    // The least position lines up the top right corners, the greatest the bottom left ones. A view
    // of 0 to 400 over content of 0 to 1000 gives -600 to 0.
    const Rect range{view.max - own.max * scale, view.min - own.min * scale};
    // Content smaller than the view rests at its top left.
    return {{std::min(range.min.x, range.max.x), range.min.y}, {range.max.x, std::max(range.min.y, range.max.y)}};
}

Vec2 ScrollView::Offset() const {
    return Vec2(content->Object().LocalPosition());
}

void ScrollView::SetOffset(const Vec2& offset) {
    const Vec3 local = content->Object().LocalPosition();
    content->Object().SetLocalPosition({horizontal ? offset.x : local.x, vertical ? offset.y : local.y, local.z});
}

Vec2 ScrollView::Overshoot(const Vec2& offset) const {
    const Rect range = Range();
    return (offset - glm::clamp(offset, range.min, range.max)) * Axes();
}

}  // namespace pelto
