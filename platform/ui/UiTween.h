#pragma once

#include "platform/animation/Tween.h"
#include "platform/ui/UiRect.h"

/// Animations of the anchored position and the size of a rectangle. They are on its object, and start from where it is
/// when their delay has passed.
namespace pelto::UiTween {

TweenHandle Move(UiRect& rect, const Vec2& to, float seconds);
/// Leaves the other axis free.
TweenHandle MoveY(UiRect& rect, float to, float seconds);
TweenHandle Resize(UiRect& rect, const Vec2& to, float seconds);

}  // namespace pelto::UiTween
