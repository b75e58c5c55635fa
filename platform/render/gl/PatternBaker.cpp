#include "platform/render/gl/PatternBaker.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Noise.h"

namespace pelto {
namespace {

struct Texel {
    float shade = 1;
    float warmth = 0;  ///< Towards orange when positive, towards blue when negative.
    float glint = 0;
};

float Fraction(float x) {
    return x - std::floor(x);
}
int Cell(float x) {
    return static_cast<int>(std::floor(x));
}
float Signed(int x, int y, int seed) {
    return HashNoise(x, y, seed) * 2 - 1;
}

/// 0 at `from`, rising smoothly to 1 at `to`.
float Ramp(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// The shading of a raised slab with rounded corners and a dark gap round it, at (x, y) from its centre.
float Slab(float x, float y, float halfWidth, float halfHeight, float corner, float gap) {
    const float dx = std::abs(x) - halfWidth + corner;
    const float dy = std::abs(y) - halfHeight + corner;
    const float inside = corner - std::hypot(std::max(dx, 0.0F), std::max(dy, 0.0F)) - std::min(std::max(dx, dy), 0.0F);
    const bool facesLight = dx > dy ? x < 0 : y > 0;
    const float rim = (1 - Ramp(gap * 2, gap * 4.5F, inside)) * (facesLight ? 0.15F : -0.13F);
    return std::lerp(0.6F, 1.02F + rim, Ramp(gap * 0.5F, gap * 1.5F, inside));
}

/// One dot in each of a share of the cells of a grid: 1 inside it, 0 outside.
float Specks(float u, float v, int cells, float share, float radius, int seed) {
    const float x = Fraction(u) * static_cast<float>(cells);
    const float y = Fraction(v) * static_cast<float>(cells);
    if (HashNoise(Cell(x), Cell(y), seed) > share) {
        return 0;
    }
    const float room = 0.5F - radius;
    const float dx = Fraction(x) - 0.5F - room * Signed(Cell(x), Cell(y), seed + 1);
    const float dy = Fraction(y) - 0.5F - room * Signed(Cell(x), Cell(y), seed + 2);
    const float size = radius * (0.6F + 0.4F * HashNoise(Cell(x), Cell(y), seed + 3));
    return 1 - Ramp(size * 0.7F, size, std::hypot(dx, dy * 1.3F));
}

Texel Wood(float u, float v) {
    const float bent = v + 0.035F * TilingNoise(u, v, 2, 5, 1) + 0.008F * TilingNoise(u, v, 5, 9, 2);
    const float line = 1 - Ramp(0.04F, 0.2F, std::abs(Fraction(bent * 14) - 0.5F));
    const float strength = Ramp(-0.5F, 0.6F, TilingNoise(u, bent, 3, 14, 3));
    const float band = TilingNoise(u, bent, 1, 9, 4);
    const float shade = 1.04F + 0.07F * band + 0.025F * TilingNoise(u, bent, 4, 60, 5) - 0.2F * line * strength;
    return {shade, 0.05F * line * strength - 0.015F * band};
}

Texel Plank(float u, float v) {
    const int row = Cell(v * 6);
    const float along = Fraction(u + HashNoise(row, 0, 6));
    Texel texel = Wood(along, v);
    texel.shade = std::lerp(1.0F, texel.shade, 0.7F) * (1 + 0.08F * Signed(row, 0, 7));
    const float y = Fraction(v * 6) - 0.5F;
    texel.shade *= Slab((along - 0.5F) * 6, y, 3, 0.5F, 0.08F, 0.04F);
    texel.shade *= std::lerp(0.6F, 1.0F, Ramp(0.04F, 0.08F, std::hypot(std::abs(along - 0.5F) * 6 - 2.72F, y)));
    return texel;
}

Texel Stone(float u, float v) {
    constexpr int Courses = 6;
    constexpr int Stones = 4;
    const int row = Cell(v * Courses);
    const float x = Fraction(u + 0.125F * static_cast<float>(row % 2) + 0.04F * Signed(row, 0, 8)) * Stones;
    const auto joint = [row](int index) {
        return static_cast<float>(index) + 0.24F * Signed((index + Stones) % Stones, row, 9);
    };
    int index = Cell(x);
    index += x < joint(index) ? -1 : (x > joint(index + 1) ? 1 : 0);
    const float aspect = static_cast<float>(Courses) / Stones;
    const float across = (x - (joint(index) + joint(index + 1)) / 2) * aspect + 0.03F * TilingNoise(u, v, 14, 14, 10);
    const float up = Fraction(v * Courses) - 0.5F + 0.025F * TilingNoise(u, v, 12, 12, 11);
    const float slab = Slab(across, up, (joint(index + 1) - joint(index)) / 2 * aspect, 0.5F, 0.22F, 0.04F);
    const int stone = (index + Stones) % Stones;
    const float tone = 1.03F + 0.09F * Signed(stone, row, 12) + 0.03F * TilingNoise(u, v, 20, 20, 13);
    return {slab * tone * (1 - 0.1F * Specks(u, v, 14, 0.25F, 0.2F, 14)), 0.03F * Signed(stone, row, 15)};
}

Texel Metal(float u, float v) {
    const float x = Fraction(u * 2) - 0.5F;
    const float y = Fraction(v * 2) - 0.5F;
    Texel texel{Slab(x, y, 0.5F, 0.5F, 0.05F, 0.016F) * (1.05F + 0.06F * Signed(Cell(u * 2), Cell(v * 2), 16))};
    texel.shade *= 1 + 0.16F * (y - x * 0.5F) + 0.02F * TilingNoise(u, v, 3, 70, 17);
    const float dx = x - std::copysign(0.34F, x);
    const float dy = y - std::copysign(0.34F, y);
    const float rivet = 1 - Ramp(0.048F, 0.06F, std::hypot(dx, dy));
    texel.shade *= std::lerp(0.62F, 1.0F, Ramp(0.05F, 0.08F, std::hypot(dx - 0.012F, dy + 0.016F)));
    texel.shade = std::lerp(texel.shade, 1.4F + 5 * (dy - dx), rivet);
    texel.glint = 0.06F * (1 - Ramp(0.04F, 0.16F, std::abs(x - y + 0.1F))) + 0.1F * rivet;
    return texel;
}

Texel Tiles(float u, float v) {
    constexpr int Count = 6;
    const auto across = [u](int row) { return Fraction(u + 0.5F * static_cast<float>(row % 2) / Count) * Count; };
    // How far above the rounded lower edge of that row's tile the texel lies.
    const auto height = [&](int row) {
        const float x = Fraction(across(row)) * 2 - 1;
        return v * Count - static_cast<float>(row) - 0.6F * (1 - std::sqrt(1 - x * x));
    };
    int row = Cell(v * Count);
    row -= height(row) < 0 ? 1 : 0;
    const float lip = 1 - Ramp(0.05F, 0.3F, height(row));
    const float overhang = Ramp(-0.3F, 0, height(row + 1));
    const float tone = 1.02F + 0.08F * Signed(Cell(across(row)), (row + Count) % Count, 18);
    return {tone * (1 + 0.14F * lip - 0.36F * overhang)};
}

Texel Glass(float u, float v) {
    const float diagonal = Fraction(u * 2 - v);
    const auto streak = [diagonal](float at, float width) {
        return 1 - Ramp(width - 0.01F, width + 0.01F, std::abs(diagonal - at));
    };
    return {1 + 0.04F * TilingNoise(u, v, 2, 2, 19), 0, 0.3F * streak(0.3F, 0.085F) + 0.36F * streak(0.48F, 0.022F)};
}

Texel Straw(float u, float v) {
    const float stalks = TilingNoise(u + 0.01F * TilingNoise(u, v, 6, 6, 20), v, 56, 4, 21);
    const float layer = Fraction(v * 4 + 0.14F * TilingNoise(u, v, 36, 4, 22));
    return {1.1F + 0.13F * stalks - 0.3F * Ramp(0.45F, 1, layer), 0.05F * layer};
}

Texel Grass(float u, float v) {
    const float patch = Ramp(-0.12F, 0.12F, TilingNoise(u, v, 4, 4, 23) + 0.35F * TilingNoise(u, v, 13, 13, 24));
    const float tufts = 0.1F * Specks(u, v, 22, 0.3F, 0.26F, 25) - 0.1F * Specks(u, v, 18, 0.3F, 0.26F, 30);
    return {0.965F + 0.07F * patch + 0.025F * TilingNoise(u, v, 48, 48, 26) + tufts, 0.07F * (patch - 0.5F)};
}

Texel Sand(float u, float v) {
    const float ripple = Fraction(v * 7 + 0.7F * TilingNoise(u, v, 4, 3, 35));
    const float dune = Ramp(0, 0.75F, ripple) - Ramp(0.75F, 1, ripple);
    return {0.96F + 0.08F * dune - 0.1F * Specks(u, v, 26, 0.2F, 0.18F, 36), 0.02F * (0.5F - dune)};
}

Texel Snow(float u, float v) {
    const float hollow = Ramp(-0.1F, 0.6F, TilingNoise(u, v, 4, 6, 40) + 0.3F * TilingNoise(u, v, 11, 13, 41));
    return {1 - 0.06F * hollow, -0.04F * hollow, 0.25F * Specks(u, v, 30, 0.15F, 0.16F, 42)};
}

Texel Soil(float u, float v) {
    const float strata = Ramp(-0.15F, 0.15F, TilingNoise(u, v + 0.04F * TilingNoise(u, v, 6, 2, 46), 1, 7, 47));
    const float pebble = Specks(u, v, 8, 0.45F, 0.24F, 48);
    const float shadow = Specks(u - 0.003F, v + 0.008F, 8, 0.45F, 0.24F, 48);
    const float earth = 0.92F + 0.13F * strata + 0.04F * TilingNoise(u, v, 30, 30, 52) - 0.2F * shadow;
    return {std::lerp(earth, 1.25F, pebble), -0.1F * pebble};
}

Texel Rock(float u, float v) {
    const float field = TilingNoise(u, v, 3, 6, 53) + 0.3F * TilingNoise(u, v, 10, 12, 54);
    const float crack = (1 - Ramp(0.01F, 0.06F, std::abs(field))) * Ramp(-0.2F, 0.4F, TilingNoise(u, v, 4, 4, 55));
    return {0.97F + 0.08F * Ramp(-0.05F, 0.05F, field) - 0.2F * crack - 0.08F * Specks(u, v, 16, 0.3F, 0.2F, 56)};
}

Texel Cloth(float u, float v) {
    return {1 + 0.04F * TilingNoise(u, v, 48, 5, 60) + 0.04F * TilingNoise(u, v, 5, 48, 61)};
}

struct Recipe {
    Texel (*paint)(float u, float v);
    PatternLayout layout;
};

constexpr std::array<Recipe, PatternNames.size()> Recipes = {{
    {[](float, float) { return Texel{}; }, {}},
    {Wood, {.tileSize = 4, .grain = true}},
    {Plank, {.tileSize = 4.2F, .rows = 6, .grain = true}},
    {Stone, {.tileSize = 4.8F, .rows = 6}},
    {Metal, {.tileSize = 3, .columns = 2, .rows = 2}},
    {Tiles, {.tileSize = 3.6F, .columns = 6, .rows = 6}},
    {Glass, {.tileSize = 5}},
    {Straw, {.tileSize = 3.2F}},
    {Grass, {.tileSize = 16}},
    {Sand, {.tileSize = 14}},
    {Snow, {.tileSize = 16}},
    {Soil, {.tileSize = 8}},
    {Rock, {.tileSize = 6}},
    {Cloth, {.tileSize = 2}},
}};

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);
}

}  // namespace

PatternLayout LayoutOf(Pattern pattern) {
    return Recipes[static_cast<size_t>(pattern)].layout;
}

std::vector<std::uint8_t> BakePattern(Pattern pattern) {
    const auto centre = [](int texel) { return (static_cast<float>(texel) + 0.5F) / PatternTexels; };
    std::vector<std::uint8_t> pixels;
    pixels.reserve(size_t{4} * PatternTexels * PatternTexels);
    for (int y = 0; y < PatternTexels; ++y) {
        for (int x = 0; x < PatternTexels; ++x) {
            const Texel texel = Recipes[static_cast<size_t>(pattern)].paint(centre(x), centre(y));
            const float grey = texel.shade / 2;
            pixels.insert(pixels.end(), {ToByte(grey * (1 + texel.warmth)), ToByte(grey),
                                         ToByte(grey * (1 - 1.5F * texel.warmth)), ToByte(texel.glint)});
        }
    }
    return pixels;
}

}  // namespace pelto
