/*
 * Keeps enabled renderers on a shared roster and gives subclasses a default way into a camera's
 * list, with a matrix and bounds for flat things. `FlatMatrix` and `FlatBounds` need the same
 * `billboard` value, or the bounds do not fit what is drawn.
 */
#include "platform/render/Renderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/Roster.h"

namespace pelto {

void Renderer::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(*this);
}
void Renderer::OnDisable() {
    Roster<Renderer>::Leave(*this);
}

void Renderer::Submit(DrawList& list) const {
    const Bounds bounds = WorldBounds();
    if (list.view.Sees(bounds)) {
        list.AddPainted(*this, bounds.Center());
    }
}

Mat4 Renderer::FlatMatrix(const View& view, bool billboard) const {
    const Mat4& matrix = Object().DrawMatrix();
    if (!billboard) {
        return matrix;
    }
    return Compose(matrix[3], view.rotation * AngleAxis(ToEuler(Rotation()).z, Axis::Forward), Object().WorldScale());
}

Bounds Renderer::FlatBounds(const Rect& rect, bool billboard) const {
    if (!billboard) {
        return Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(Object().WorldMatrix());
    }
    // The corner farthest from the pivot sets the reach: from (-3, -1) to (1, 4) at scale 1 gives
    // (3, 4), length 5, doubled to 10.
    const Vec2 farthest = glm::max(glm::abs(rect.min), glm::abs(rect.max)) * Vec2(Object().WorldScale());
    return Bounds::Around(Position(), Vec3(2 * Length(farthest)));
}

}  // namespace pelto
