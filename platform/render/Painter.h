#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace pelto {

class FlatBatch;
class Font;
class Sprite;

/// Draws flat things in the order given: interface, text, sprites and particles. Sprites and glyphs share an atlas, so
/// a whole screen is usually one draw call. On a screen layer, points are pixels from the bottom left until a transform
/// says otherwise. A null sprite is plain white.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< From (0, 0) at the sprite's bottom left to (1, 1).
        Color color;
    };
    struct SpaceVertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    Painter(FlatBatch& batch, const Mat4& viewProjection, const Vec2& viewport);

    /// From the points given to pixels, or to the world when a camera is drawing. Changing it costs nothing.
    void SetTransform(const Mat4& transform);
    /// Clips to a rectangle of pixels. Each change costs a draw call.
    void SetScissor(const std::optional<Rect>& pixels);
    /// Says that what has been drawn so far lies under a backdrop. While the backdrop and what lies under it in its own
    /// layer stay as they are, a frame may show what lay under it when it settled, still.
    void MarkBackdrop();
    /// 0 covers what is behind, 1 adds light to it.
    void SetAdditive(float additive) { _additive = additive; }

    void FillRect(const Rect& rect, const Color& color) { DrawSprite(nullptr, rect, color); }
    /// `part` picks a piece of the sprite, and may be reversed to flip it.
    void DrawSprite(const Sprite* sprite, const Rect& rect, const Color& color, const Rect& part = {{0, 0}, {1, 1}});
    /// Keeps the sprite's borders at `borderScale` points a unit, or smaller where they would not fit.
    void DrawSliced(const Sprite* sprite, const Rect& rect, const Color& color, float borderScale = 1);
    /// Three vertices a triangle. `spriteSize` is how large the whole sprite would appear, which sets its sharpness.
    void DrawTriangles(const Sprite* sprite, const Vec2& spriteSize, std::span<const Vertex> vertices);
    /// Corners in order round the quad. `spriteWidth` is how wide the whole sprite would appear.
    void DrawQuad(const Sprite* sprite, float spriteWidth, const std::array<SpaceVertex, 4>& corners);
    /// `pen` is on the baseline. `grow` thickens the glyph by that share of `size`, up to `Font::MaxOutline`: for
    /// outlined text, draw all glyphs grown in the outline's colour and then all of them plain.
    void DrawGlyph(const Font& font, char32_t character, const Vec2& pen, float size, const Color& color,
                   float grow = 0);

private:
    /// How many pixels one unit covers near that point.
    float PixelsPerUnit(const Vec3& point) const;

    FlatBatch& _batch;
    Mat4 _viewProjection;
    Mat4 _toClip;
    Vec2 _viewport;
    float _pixelScale = 1;
    float _additive = 0;
};

}  // namespace pelto
