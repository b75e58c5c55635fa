#include "platform/ui/UiTween.h"

// An animation dies with its host, so the steps may hold the rectangle by reference.
namespace pelto::UiTween {

TweenHandle Move(UiRect& rect, const Vec2& to, float seconds) {
    return Tween::Property(
        rect, to, seconds, [&rect] { return rect.AnchoredPosition(); },
        [&rect](const Vec2& at) { rect.SetAnchoredPosition(at); });
}

TweenHandle MoveY(UiRect& rect, float to, float seconds) {
    return Tween::Property(
        rect, to, seconds, [&rect] { return rect.AnchoredPosition().y; }, [&rect](float y) { rect.SetAnchoredY(y); });
}

TweenHandle Resize(UiRect& rect, const Vec2& to, float seconds) {
    return Tween::Property(
        rect, to, seconds, [&rect] { return rect.Size(); }, [&rect](const Vec2& size) { rect.SetSize(size); });
}

}  // namespace pelto::UiTween
