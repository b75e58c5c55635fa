#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"

namespace pelto {

/// The rectangle of an interface element, hung on its parent's. The pivot is the object's origin.
///
/// The anchored position and the object's position are two views of one thing: set or tween either. Re-parenting with
/// `Keep::Local` keeps the anchored position, with `Keep::World` the place on the screen. It holds on inactive objects
/// too.
class UiRect final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPlaced(Keep keep) override;

    /// From the anchor to the pivot, in the parent's units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// Before the object's scale.
    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(const Vec2& size);

    /// Setting these keeps the anchored position, so the element moves.
    const Anchor& Anchors() const { return _anchor; }
    void SetAnchors(const Anchor& anchor);
    Vec2 Pivot() const;
    void SetPivot(const Vec2& pivot);

    /// In the object's own space.
    Rect LocalRect() const { return RectOf(&Object()); }
    /// The pixels that it covers.
    Rect ScreenRect() const { return ScreenRectOf(Object()); }

    /// An object without a rectangle has its parent's, and null has that of a canvas.
    static Rect RectOf(const SceneObject* object);
    /// The same for a walk down the tree, which knows the parent's.
    static Rect RectOf(const SceneObject& object, const Rect& parent);
    static Rect ScreenRectOf(const SceneObject& object);
    /// Brings the positions in a subtree up to date with the screen, the rectangles and the layouts.
    static void Arrange(SceneObject& object, Search search = Search::All);

private:
    static void Arrange(SceneObject& object, const Rect& parent, Search search);

    Rect AnchorBox(const Rect& parent) const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    void Resize(const Vec2& size, const Rect& parent);
    void PlaceIn(const Rect& parent);
    void AdoptObjectMoves();

    Anchor _anchor;
    std::optional<Alignment> _pivot;
    Vec2 _position{0};
    Vec2 _size{0};    ///< Beyond that of the anchor's box.
    Vec4 _margin{0};  ///< Left, bottom, right, top.
    /// The local position that `_position` stood for when last applied. The object has been moved by any difference.
    std::optional<Vec2> _placedAt;
};

}  // namespace pelto
