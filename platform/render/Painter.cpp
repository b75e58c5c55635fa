/*
 * Turns sprites, triangles and glyphs into clip-space vertices and appends them to a batch. A draw
 * works out how many pixels the whole picture would cover, asks the atlas for a region to suit,
 * and maps its own coordinates into that region. The transform and the additive share are baked
 * into vertices as they are added, so both must be set before the draws they are meant for.
 */
#include "platform/render/Painter.h"

#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/gl/FlatBatch.h"

namespace pelto {
namespace {

constexpr std::array<Vec2, 4> UnitSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// Rounds to bytes, with the colour already multiplied by alpha. White at alpha 0.5 gives 128 in
// all four channels; with `additive` at 1 the fourth becomes 0 while the rest stay 128, so what
// lies behind is not dimmed.
glm::u8vec4 Premultiplied(const Color& color, float additive) {
    const float alpha = Clamp01(color.a);
    const Vec4 channels = glm::clamp(Vec4(color.r, color.g, color.b, 1 - additive), 0.0f, 1.0f);
    return channels * (alpha * 255) + 0.5f;
}

// The larger scale decides, so a sprite stretched one way stays sharp, and a caller that knows one
// side may pass 0 for the other. Flipped parts give negative sizes, hence the `abs`.
Atlas::Region RegionOf(FlatBatch& batch, const Sprite* sprite, const Vec2& pixels) {
    if (!sprite) {
        return batch.atlas.White(batch.Texture());
    }
    const Vec2 scale = glm::abs(pixels) / sprite->Size();
    return batch.atlas.SpriteRegion(*sprite, std::max(scale.x, scale.y));
}

Rect PartOf(const Atlas::Region& region, const Rect& part) {
    return {region.At(part.min), region.At(part.max)};
}

void AddRect(FlatBatch& batch, const Mat4& toClip, const Rect& rect, const Atlas::Region& region, glm::u8vec4 color,
             const Vec2& edge = {}) {
    std::array<FlatBatch::Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {toClip * Vec4(glm::mix(rect.min, rect.max, UnitSquare[i]), 0, 1), region.At(UnitSquare[i]), edge,
                      color};
    }
    batch.AddQuad(region.texture, corners);
}

}  // namespace

Painter::Painter(FlatBatch& batch, const Mat4& viewProjection, const Vec2& viewport)
    : _batch(batch), _viewProjection(viewProjection), _viewport(viewport) {
    SetTransform(Mat4(1));
}

void Painter::SetTransform(const Mat4& transform) {
    _toClip = _viewProjection * transform;
    // A column of the matrix is how far one unit moves in clip space, which is 2 wide across the
    // viewport. With 800 pixels and a column of 0.0025, that is 0.0025 * 800 / 2 = 1 pixel.
    const auto pixelsAlong = [this](int axis) { return Length(Vec2(_toClip[axis]) * _viewport) / 2; };
    _pixelScale = std::max(pixelsAlong(0), pixelsAlong(1));
}

// Perspective divides by w. The floor keeps a point at or behind the eye from asking for an
// endless or negative size.
float Painter::PixelsPerUnit(const Vec3& point) const {
    constexpr float NearestDepth = 0.5f;
    return _pixelScale / std::max((_toClip * Vec4(point, 1)).w, NearestDepth);
}

void Painter::SetScissor(const std::optional<Rect>& pixels) {
    _batch.SetScissor(pixels);
}

void Painter::MarkBackdrop() {
    _batch.MarkBackdrop();
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& rect, const Color& color, const Rect& part) {
    if (color.a <= 0 || part.Size().x == 0 || part.Size().y == 0) {
        return;
    }
    // Scaled up to the whole sprite: a rectangle 100 wide that shows half of it asks for 200.
    const Atlas::Region whole = RegionOf(_batch, sprite, rect.Size() / part.Size() * PixelsPerUnit({rect.Center(), 0}));
    const bool wholeSprite = glm::all(glm::equal(glm::abs(part.Size()), Vec2(1))) &&
                             glm::all(glm::equal(glm::min(part.min, part.max), Vec2(0)));
    if (!sprite || sprite->Cover().empty() || !wholeSprite) {
        AddRect(_batch, _toClip, rect, {whole.texture, PartOf(whole, part)}, Premultiplied(color, _additive));
        return;
    }
    const auto corner = [&](const Vec2& share) -> FlatBatch::Vertex {
        // Undoes `part`: when that runs from 1 to 0, a share of 0.25 lands at (0.25 - 1) / -1 =
        // 0.75 of the rectangle.
        const Vec2 at = glm::mix(rect.min, rect.max, (share - part.min) / part.Size());
        return {_toClip * Vec4(at, 0, 1), whole.At(share), {}, Premultiplied(color, _additive)};
    };
    const std::vector<Vec2>& cover = sprite->Cover();
    for (size_t i = 0; i + 2 < cover.size(); i += 3) {
        _batch.AddTriangle(whole.texture, corner(cover[i]), corner(cover[i + 1]), corner(cover[i + 2]));
    }
}

void Painter::DrawSliced(const Sprite* sprite, const Rect& rect, const Color& color, float borderScale) {
    if (!sprite || !sprite->HasBorders()) {
        DrawSprite(sprite, rect, color);
        return;
    }
    if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) {
        return;
    }
    const Vec2 low{sprite->Borders().left, sprite->Borders().bottom};
    const Vec2 high{sprite->Borders().right, sprite->Borders().top};
    // Borders of 20 and 20 in a width of 30 leave 0.75, so both shrink to 15 and meet. The floor
    // avoids dividing by zero where an axis has no borders.
    const Vec2 room = rect.Size() / glm::max(low + high, 0.001f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Atlas::Region whole = RegionOf(_batch, sprite, sprite->Size() * scale * PixelsPerUnit({rect.Center(), 0}));

    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    for (int cell = 0; cell < 9; ++cell) {
        const auto piece = [x = cell % 3, y = cell / 3](const std::array<Vec2, 4>& lines) {
            return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
        };
        AddRect(_batch, _toClip, piece(cuts), {whole.texture, PartOf(whole, piece(shares))},
                Premultiplied(color, _additive));
    }
}

void Painter::DrawTriangles(const Sprite* sprite, const Vec2& spriteSize, std::span<const Vertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    // One sharpness serves the whole list, measured at the first vertex.
    const Atlas::Region region = RegionOf(_batch, sprite, spriteSize * PixelsPerUnit({vertices.front().position, 0}));
    const auto at = [&](size_t i) -> FlatBatch::Vertex {
        const Vertex& vertex = vertices[i];
        return {
            _toClip * Vec4(vertex.position, 0, 1), region.At(vertex.uv), {}, Premultiplied(vertex.color, _additive)};
    };
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        _batch.AddTriangle(region.texture, at(i), at(i + 1), at(i + 2));
    }
}

void Painter::DrawQuad(const Sprite* sprite, float spriteWidth, const std::array<SpaceVertex, 4>& corners) {
    const Atlas::Region region = RegionOf(_batch, sprite, {spriteWidth * PixelsPerUnit(corners[0].position), 0});
    const auto at = [&](size_t i) -> FlatBatch::Vertex {
        const SpaceVertex& corner = corners[i];
        return {_toClip * Vec4(corner.position, 1), region.At(corner.uv), {}, Premultiplied(corner.color, _additive)};
    };
    _batch.AddQuad(region.texture, {at(0), at(1), at(2), at(3)});
}

void Painter::DrawGlyph(const Font& font, char32_t character, const Vec2& pen, float size, const Color& color,
                        float grow) {
    if (color.a <= 0 || size <= 0) {
        return;
    }
    const Atlas::Glyph& glyph = _batch.atlas.GlyphOf(font, character);
    if (glyph.area.Size().x <= 0) {
        return;
    }
    constexpr float FieldSpan = 2 * Font::GlyphField::Reach;
    // Half marks the plain glyph's edge; growing lowers the mark, so more of the field counts as
    // inside. The least steepness below keeps `threshold * steepness` at 0.5 or more, which for a
    // plain glyph means a steepness of at least 1.
    const float threshold = 0.5f - std::min(grow, Font::MaxOutline) / FieldSpan;
    // However small the text, coverage must reach zero before the quad's border does.
    const float steepness = std::max(FieldSpan * size * PixelsPerUnit({pen, 0}), 0.5f / threshold);
    AddRect(_batch, _toClip, {pen + glyph.area.min * size, pen + glyph.area.max * size}, glyph.region,
            Premultiplied(color, _additive), {threshold, steepness});
}

}  // namespace pelto
