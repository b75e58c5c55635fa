/*
 * Draws a sprite or plain colour in one of three ways: as a sector for the round fills, sliced if
 * the sprite has borders and need not keep its aspect, or else as a simple quad. The straight
 * fills cut the same share from the drawn area and, for a quad, from the sprite, so the picture is
 * uncovered rather than squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace pelto {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

Rect PartOf(const Rect& rect, const Rect& shares) {
    return {rect.min + rect.Size() * shares.min, rect.min + rect.Size() * shares.max};
}

Rect FitInside(const Rect& rect, const Vec2& shape) {
    // A square shape of 50 in a rectangle of 200 by 100 has ratios 4 and 2; the smaller gives a
    // centred square of 100.
    const Vec2 ratios = rect.Size() / shape;
    const Vec2 half = shape * std::min(ratios.x, ratios.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect FilledShare(Fill fill, float amount) {
    switch (fill) {
        case Fill::Right:
            return {{0, 0}, {amount, 1}};
        case Fill::Left:
            return {{1 - amount, 0}, {1, 1}};
        case Fill::Up:
            return {{0, 0}, {1, amount}};
        case Fill::Down:
            return {{0, 1 - amount}, {1, 1}};
        default:
            return Whole;
    }
}

/// Where the rim of the unit square is met, so many turns clockwise from the top.
Vec2 OnRim(float turns) {
    // Dividing by the larger component pushes the direction out from circle to square: 0 turns
    // meets (0.5, 1), an eighth the corner (1, 1), a quarter (1, 0.5). Negative turns run
    // anticlockwise.
    const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

void DrawSector(Painter& painter, const Sprite* sprite, const Rect& rect, const Color& color, float turns,
                float sense) {
    // Each triangle spans an eighth of a turn, so that none cuts a corner.
    constexpr float Eighth = 0.125f;
    std::vector<Painter::Vertex> vertices;
    // An amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3. Eighths are exact in a
    // float, so a full turn takes exactly eight.
    for (float from = 0; from < turns; from += Eighth) {
        for (const Vec2& uv : {Vec2(0.5f), OnRim(from * sense), OnRim(std::min(from + Eighth, turns) * sense)}) {
            vertices.push_back({rect.min + rect.Size() * uv, uv, color});
        }
    }
    painter.DrawTriangles(sprite, rect.Size(), vertices);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("keepAspect", keepAspect);
    fields("flipX", flipX);
    fields("borderScale", borderScale);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("backdrop", backdrop);
}

void Image::Draw(Painter& painter, const Rect& rect, const Color& shade) {
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    // Written as a negation so that a NaN amount also draws nothing.
    if (!(amount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) {
        return;
    }
    const Rect area = keepAspect && sprite ? FitInside(rect, sprite->Size()) : rect;
    const Rect share = FilledShare(fill, amount);
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        DrawSector(painter, sprite.get(), area, color * shade, amount, fill == Fill::Clockwise ? 1 : -1);
    } else if (sprite && sprite->HasBorders() && !keepAspect) {
        painter.DrawSliced(sprite.get(), PartOf(area, share), color * shade, borderScale);
    } else {
        // The mirrored rectangle runs from x 1 to 0, so a share from 0 to 0.3 reads the sprite
        // from 1 to 0.7.
        const Rect source = flipX ? PartOf({{1, 0}, {0, 1}}, share) : share;
        painter.DrawSprite(sprite.get(), PartOf(area, share), color * shade, source);
    }
    if (backdrop) {
        painter.MarkBackdrop();
    }
}

void Image::SetSprite(std::string_view name) {
    // The previous sprite is replaced even when the name is unknown, which leaves a plain colour.
    sprite = Resources::Named<Sprite>(name);
    if (!sprite) {
        Log::Error(Object().Path(), ": no sprite is named ", name);
    }
}

}  // namespace pelto
