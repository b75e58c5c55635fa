/*
 * Draws a canvas by walking down its objects, parents before children and siblings in order, so
 * that later ones cover earlier ones. Each step copies the state of its parent and changes the
 * copy, so rectangle, shade and squash need no undoing. The scissor lives in the painter as well,
 * and has to be put back by hand.
 */
#include "platform/ui/CanvasDrawing.h"

#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

/// What an element hands down to its children.
struct Inherited {
    Rect rect;
    Color shade;
    Mat4 adjustment = glm::scale(Mat4(1), {1, 1, 0});  ///< Applied to pixels: drops depth, and squashes buttons.
    std::optional<Rect> scissor;
};

Mat4 ScaleAbout(const Vec3& center, float scale) {
    // Moves a point p to center + (p - center) * scale: about 100 with scale 0.92, 200 goes to 8 +
    // 184 = 192.
    return Compose(center * (1 - scale), Quat(), Vec3(scale));
}

Inherited StateOf(const SceneObject& object, Inherited state) {
    state.rect = UiRect::RectOf(object, state.rect);
    if (const UiGroup* group = object.Get<UiGroup>(); group && group->IsEnabled()) {
        state.shade.a *= group->alpha;
    }
    if (const Button* button = object.Get<Button>()) {
        state.shade = state.shade * button->Shade();
        // Multiplied on the right, so a point is squashed about this button first and then about
        // the buttons above it.
        state.adjustment *= ScaleAbout(object.ToWorld({state.rect.Center(), 0}), button->DrawnScale());
    }
    return state;
}

Rect Overlap(const Rect& rect, const std::optional<Rect>& other) {
    if (!other) {
        return rect;
    }
    const Vec2 min = glm::max(rect.min, other->min);
    // The outer max keeps rectangles that do not meet from turning inside out: 0 to 10 against 20
    // to 30 gives 20 to 20, which is empty.
    return {min, glm::max(min, glm::min(rect.max, other->max))};
}

void DrawElement(const SceneObject& object, const Inherited& parent, Painter& painter) {
    Inherited state = StateOf(object, parent);
    if (state.shade.a <= 0) {
        return;
    }
    for (Graphic* graphic : object.GetAll<Graphic>()) {
        if (graphic->IsEnabled() && graphic->color.a > 0) {
            painter.SetTransform(state.adjustment * object.WorldMatrix());
            graphic->Draw(painter, state.rect, state.shade);
        }
    }

    const Mask* mask = object.Get<Mask>();
    const bool masks = mask && mask->IsEnabled();
    if (masks) {
        // Set after the object's own graphics are drawn, so a mask clips its descendants but not
        // itself.
        state.scissor = Overlap(UiRect::ScreenRectOf(object), state.scissor);
        painter.SetScissor(state.scissor);
    }
    for (const SceneObject* child : object.Children()) {
        if (Canvas::IsInPlace(*child)) {
            DrawElement(*child, state, painter);
        }
    }
    if (masks) {
        painter.SetScissor(parent.scissor);
    }
}

}  // namespace

void DrawCanvas(const Canvas& canvas, Painter& painter) {
    Inherited outside;
    // Only the rectangle comes from above. A nested canvas with its own order thus escapes the
    // fading of groups and the clipping of masks around it.
    outside.rect = UiRect::RectOf(canvas.Object().Parent());
    DrawElement(canvas.Object(), outside, painter);
    painter.SetTransform(Mat4(1));
}

}  // namespace pelto
