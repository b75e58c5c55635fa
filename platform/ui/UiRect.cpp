/*
 * Works out each element's rectangle from its parent's and keeps the object's local position in
 * step with the anchored one. RectOf climbs to the root on each call and caches nothing, while
 * Arrange walks down and hands every child its parent's rectangle. _placedAt links the two views
 * of a position: whatever the object has moved since then is added to _position before it is
 * placed again.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace pelto {
namespace {

Rect CanvasRect() {
    return {Canvas::Size() * -0.5f, Canvas::Size() * 0.5f};
}

bool IsRootCanvas(const SceneObject& object) {
    const Canvas* canvas = object.Get<Canvas>();
    return canvas && canvas->IsRoot();
}

}  // namespace

void UiRect::Describe(Fields& fields) {
    // Moves made on the object itself are folded in first, so that the fields hold the current
    // anchored position.
    AdoptObjectMoves();
    fields("anchor", _anchor);
    fields("pivot", _pivot);
    fields("position", _position);
    fields("size", _size);
    fields("margin", _margin);
}

void UiRect::OnCreate() {
    if (!_placedAt) {
        Arrange(Object());
    }
}

void UiRect::OnPlaced(Keep keep) {
    if (Object().IsDormant()) {
        return;
    }
    // The object already stands where it should, so the anchored position is worked out backwards
    // from it. With _placedAt set to that same place, PlaceIn finds no further move to adopt.
    if (keep == Keep::World) {
        _placedAt = Vec2(Object().LocalPosition());
        _position = *_placedAt - AnchorPoint(RectOf(Object().Parent()));
    }
    Arrange(Object());
}

Vec2 UiRect::AnchoredPosition() const {
    // If _position is 10, applied at 110, and the object now stands at 130, the answer is 10 +
    // (130 - 110) = 30.
    return _placedAt ? _position + (Vec2(Object().LocalPosition()) - *_placedAt) : _position;
}

void UiRect::SetAnchoredPosition(const Vec2& position) {
    _position = position;
    // Without this, PlaceIn would add the object's earlier moves to the new position.
    _placedAt.reset();
    if (!IsRootCanvas(Object())) {
        PlaceIn(RectOf(Object().Parent()));
    }
}

void UiRect::SetSize(const Vec2& size) {
    Resize(size, RectOf(Object().Parent()));
    Arrange(Object());
}

void UiRect::SetAnchors(const Anchor& anchor) {
    // An unset pivot follows the middle of the anchors, so it is fixed at its present value before
    // they change.
    _pivot = Alignment{Pivot()};
    _anchor = anchor;
    Arrange(Object());
}

Vec2 UiRect::Pivot() const {
    return _pivot ? _pivot->share : (_anchor.min + _anchor.max) * 0.5f;
}

void UiRect::SetPivot(const Vec2& pivot) {
    _pivot = Alignment{pivot};
    Arrange(Object());
}

Rect UiRect::RectOf(const SceneObject* object) {
    return object ? RectOf(*object, RectOf(object->Parent())) : CanvasRect();
}

Rect UiRect::RectOf(const SceneObject& object, const Rect& parent) {
    if (IsRootCanvas(object)) {
        return CanvasRect();
    }
    const UiRect* own = object.Get<UiRect>();
    return own ? own->RectIn(parent) : parent;
}

Rect UiRect::ScreenRectOf(const SceneObject& object) {
    const Rect rect = RectOf(&object);
    const Bounds box = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(object.WorldMatrix());
    return {Vec2(box.min), Vec2(box.max)};
}

void UiRect::Arrange(SceneObject& object, Search search) {
    Arrange(object, RectOf(object.Parent()), search);
}

void UiRect::Arrange(SceneObject& object, const Rect& parent, Search search) {
    if (Canvas* canvas = object.Get<Canvas>()) {
        canvas->FitToScreen();
    }
    const Layout* layout = object.Get<Layout>();
    if (layout && !layout->IsEnabled()) {
        layout = nullptr;
    }
    if (UiRect* own = object.Get<UiRect>(); own && IsRootCanvas(object)) {
        own->_placedAt.reset();
    } else if (own) {
        if (layout && layout->fit) {
            own->Resize(layout->FittedSize(), parent);
        }
        own->PlaceIn(parent);
    }

    const Rect rect = RectOf(object, parent);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (search == Search::All || object.Child(i).IsActiveSelf()) {
            Arrange(object.Child(i), rect, search);
        }
    }
    // The children come first, so those that fit their contents have their new sizes when the
    // layout places them.
    if (layout) {
        layout->PlaceChildren(rect);
    }
}

Rect UiRect::AnchorBox(const Rect& parent) const {
    // The margin shrinks the parent before the anchors take their shares. A parent from -200 to
    // 200 with margins of 20 left and 40 right leaves -180 to 160, and anchors at 0.5 meet at -10.
    const Vec2 min = parent.min + Vec2(_margin.x, _margin.y);
    const Vec2 size = parent.max - Vec2(_margin.z, _margin.w) - min;
    return {min + size * _anchor.min, min + size * _anchor.max};
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    const Rect box = AnchorBox(parent);
    return box.min + box.Size() * Pivot();
}

Rect UiRect::RectIn(const Rect& parent) const {
    // A box 340 wide with a _size of -40 gives 300, or -150 to 150 about a central pivot. A larger
    // negative _size ends at zero, never in an inverted rectangle.
    const Vec2 size = glm::max(AnchorBox(parent).Size() + _size, Vec2(0));
    return {size * -Pivot(), size * (1.0f - Pivot())};
}

void UiRect::Resize(const Vec2& size, const Rect& parent) {
    _size = size - AnchorBox(parent).Size();
}

void UiRect::PlaceIn(const Rect& parent) {
    AdoptObjectMoves();
    _placedAt = AnchorPoint(parent) + _position;
    if (const Vec3 local = Object().LocalPosition(); Vec2(local) != *_placedAt) {
        Object().SetLocalPosition({*_placedAt, local.z});
    }
}

void UiRect::AdoptObjectMoves() {
    if (_placedAt) {
        _position = AnchoredPosition();
        _placedAt = Vec2(Object().LocalPosition());
    }
}

}  // namespace pelto
