#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Tinted.h"

namespace pelto {

/// Draws an unlit sprite in its object's xy plane, with the sprite's pivot at the origin.
class SpriteRenderer final : public Renderer, public ITinted {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    Vec2 size;                  ///< World units. A side left at 0 follows from the other, or from `pixelsPerUnit`.
    float pixelsPerUnit = 100;  ///< Units of the sprite in one of the world.
    bool sliced = false;        ///< Keeps the borders of a nine-slice sprite at `pixelsPerUnit`.
    bool flipX = false;
    bool billboard = false;
    bool additive = false;

    void Describe(Fields& fields) override;

    Color Tint() const override { return color; }
    void SetTint(const Color& tint) override { color = tint; }

    Rect LocalRect() const;
    Bounds WorldBounds() const override;
    void Paint(Painter& painter, const View& view) const override;
};

}  // namespace pelto
