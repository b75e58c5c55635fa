/*
 * Fits root canvases to the screen and settles which canvases are drawn, and in what order. On
 * enabling, a canvas joins the roster, shows its layer and is arranged at once; ArrangeAll later
 * does the same arranging for the running roots. Stack picks the canvases that stand alone from
 * that roster and sorts them, and Draw works from its result.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasDrawing.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

/// Sorts as a depth-first walk of the scene would meet the objects.
std::vector<int> PlaceInScene(const SceneObject& object) {
    // Holds sibling indices from the root down. Vectors compare item by item and a prefix comes
    // first, so a parent {0, 2} sorts before its child {0, 2, 1}, and that before {0, 3}.
    std::vector<int> place = object.Parent() ? PlaceInScene(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

}  // namespace

void Canvas::OnPlaced(Keep) {
    if (!Object().IsDormant()) {
        UiRect::Arrange(Object());
    }
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(*this);
    ShowLayer();
    UiRect::Arrange(Object());
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    HideLayer();
}

bool Canvas::IsRoot() const {
    return !Object().Parent() || !Object().Parent()->FindAbove<Canvas>();
}

bool Canvas::IsInPlace(const SceneObject& child) {
    const Canvas* canvas = child.Get<Canvas>();
    return child.IsActiveSelf() && (!canvas || (canvas->IsEnabled() && !canvas->order));
}

float Canvas::ScaleFactor() {
    // A screen of 2048 by 1152 gives 2 and 1.5; taking the smaller makes the canvas about 1365 by
    // 768 units, so SmallestSize fits both ways. The floor of one pixel keeps the factor above
    // zero, since Size and FromScreen divide by it.
    const Vec2 factors = glm::max(Screen::Size(), Vec2(1)) / SmallestSize;
    return std::min(factors.x, factors.y);
}

Vec2 Canvas::Size() {
    return Screen::Size() / ScaleFactor();
}

Vec2 Canvas::FromScreen(const Vec2& pixel) {
    return (pixel - Screen::Size() * 0.5f) / ScaleFactor();
}

Vec2 Canvas::ToScreen(const Vec2& canvasPoint) {
    return canvasPoint * ScaleFactor() + Screen::Size() * 0.5f;
}

void Canvas::PlaceOver(SceneObject& element, const Camera& camera, const Vec3& worldPoint) {
    element.SetPosition({Vec2(camera.WorldToScreen(worldPoint)), 0});
}

std::vector<Canvas*> Canvas::Stack() {
    std::vector<Canvas*> stack = Roster<Canvas>::All();
    std::erase_if(stack, [](const Canvas* canvas) { return !canvas->StandsAlone(); });
    std::ranges::stable_sort(
        stack, {}, [](const Canvas* canvas) { return std::pair(canvas->DrawOrder(), PlaceInScene(canvas->Object())); });
    return stack;
}

void Canvas::ArrangeAll() {
    for (Canvas* canvas : Roster<Canvas>::All()) {
        if (canvas->IsRoot()) {
            // Hidden markers are measured too, but only a new screen can move them.
            const bool sameScreen = Vec2(canvas->Position()) == Screen::Size() * 0.5f;
            UiRect::Arrange(canvas->Object(), sameScreen ? Search::Active : Search::All);
        }
    }
}

void Canvas::Draw(Painter& painter) {
    // Layers of one order are called oldest first, but must appear in the order of the scene: the lowest draws them
    // all.
    std::vector<Canvas*> peers = Stack();
    std::erase_if(peers, [this](const Canvas* canvas) { return canvas->DrawOrder() != DrawOrder(); });
    // A nested canvas without an order is missing from the stack, so it stops here and is left to
    // the canvas around it.
    if (peers.empty() || peers.front() != this) {
        return;
    }
    for (const Canvas* canvas : peers) {
        DrawCanvas(*canvas, painter);
    }
}

void Canvas::FitToScreen() {
    SceneObject& object = Object();
    if (!IsRoot()) {
        // A canvas that has moved into another drops its screen fit once; afterwards its local
        // position and scale are left alone.
        if (std::exchange(_fitted, false)) {
            object.SetLocalPosition(Vec3(0));
            object.SetLocalScale(1);
        }
        return;
    }
    _fitted = true;
    const Vec3 center(Screen::Size() * 0.5f, 0);
    if (object.Position() != center || object.LocalScale() != Vec3(ScaleFactor())) {
        object.SetPosition(center);
        object.SetLocalScale(ScaleFactor());
    }
}

}  // namespace pelto
