#pragma once

#include "platform/ui/Mask.h"
#include "platform/ui/Pointer.h"

namespace pelto {

class UiRect;

/// A window on a larger child, which a finger drags and flings and which springs back from beyond its ends.
class ScrollView final : public Mask, public IDragHandler {
public:
    Ref<UiRect> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnDragBegin(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    void OnDragEnd(const Finger& finger) override;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it stops a fling.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vec2& position);
    /// Scrolls by turns of the mouse wheel; positive is towards the top or the left.
    void Roll(float notches);

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The local positions that the content may rest at.
    Rect Range() const;
    Vec2 Offset() const;
    void SetOffset(const Vec2& offset);
    Vec2 Overshoot(const Vec2& offset) const;

    bool _dragging = false;
    Vec2 _pulledTo{0};  ///< Where the finger would have the content, were there no ends.
    Vec2 _velocity{0};  ///< Units a second.
};

}  // namespace pelto
