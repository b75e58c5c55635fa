/*
 * Draws a strip as one quad between each two points that the subclass supplies, and bounds it by a
 * box around each point as wide as the wider end. Both ask `WorldPoints` again, so they follow
 * points that move.
 */
#include "platform/render/Ribbon.h"

#include "platform/render/Painter.h"
#include "platform/render/View.h"

namespace pelto {

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("sprite", sprite);
    fields("additive", additive);
}

Bounds Ribbon::WorldBounds() const {
    const std::vector<Vec3> points = WorldPoints();
    Bounds bounds = Bounds::Around(points.empty() ? Position() : points.front(), {});
    for (const Vec3& point : points) {
        bounds.Include(Bounds::Around(point, Vec3(std::max(startWidth, endWidth))));
    }
    return bounds;
}

void Ribbon::Paint(Painter& painter, const View& view) const {
    const std::vector<Vec3> points = WorldPoints();
    // Besides having nothing to draw, fewer points would make `last` zero or wrap it around.
    if (points.size() < 2) {
        return;
    }
    const size_t last = points.size() - 1;
    const auto edge = [&](size_t i, float side) -> Painter::SpaceVertex {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Taken from the point before to the point after, so the two quads that share a point
        // share its edge and leave no gap. At the ends the point itself stands in for the missing
        // one.
        const Vec3 heading = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        const Vec3 across = Normalized(glm::cross(view.forward, heading)) * std::lerp(startWidth, endWidth, along);
        return {points[i] + across * (side - 0.5f), {along, side}, Lerp(startColor, endColor, along) * _tint};
    };
    const float spriteWidth = sprite ? std::max(startWidth, endWidth) * sprite->Size().x / sprite->Size().y : 0;
    painter.SetAdditive(additive);
    for (size_t i = 0; i < last; ++i) {
        painter.DrawQuad(sprite.get(), spriteWidth, {edge(i, 0), edge(i + 1, 0), edge(i + 1, 1), edge(i, 1)});
    }
}

}  // namespace pelto
