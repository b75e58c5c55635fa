/*
 * Sizes a flat sprite about its pivot and hands it to the painter. `WorldBounds` and `Paint` both
 * start from `LocalRect`, so the bounds follow what is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"

namespace pelto {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("size", size);
    fields("pixelsPerUnit", pixelsPerUnit);
    fields("sliced", sliced);
    fields("flipX", flipX);
    fields("billboard", billboard);
    fields("additive", additive);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) {
        return {};
    }
    Vec2 scale = size / sprite->Size();
    const float given = std::max(scale.x, scale.y);
    // A side above 0 keeps its own scale and the other borrows it: 200x100 units at size (4, 0)
    // gives 0.02 for both, so 4 by 2. With neither given, 100 pixels per unit make it 2 by 1.
    scale = glm::mix(Vec2(given > 0 ? given : 1 / pixelsPerUnit), scale, glm::greaterThan(scale, Vec2(0)));
    const Vec2 pivot{flipX ? 1 - sprite->Pivot().x : sprite->Pivot().x, sprite->Pivot().y};
    return {-pivot * sprite->Size() * scale, (1.0f - pivot) * sprite->Size() * scale};
}

Bounds SpriteRenderer::WorldBounds() const {
    return FlatBounds(LocalRect(), billboard);
}

void SpriteRenderer::Paint(Painter& painter, const View& view) const {
    if (!sprite) {
        return;
    }
    painter.SetTransform(FlatMatrix(view, billboard));
    painter.SetAdditive(additive);
    if (sliced) {
        painter.DrawSliced(sprite.get(), LocalRect(), color, 1 / pixelsPerUnit);
    } else {
        // Flipping runs u from 1 to 0; the rectangle's pivot is mirrored to match.
        painter.DrawSprite(sprite.get(), LocalRect(), color, {{flipX, 0}, {!flipX, 1}});
    }
}

}  // namespace pelto
