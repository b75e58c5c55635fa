/*
 * Paints the patterns on the processor, each by a function that takes a place (u, v) in the tile,
 * from 0 to 1, to a shade, a warmth and a glint. `Recipes` joins these painters to their layouts,
 * and `BakePattern` calls one at the centre of each texel and packs the results into bytes. To be
 * seamless, the painters repeat their features a whole number of times across the tile and wrap
 * coordinates and cell numbers at its edges. V grows upwards, and relief is lit from low u and
 * high v.
 */
#include "platform/render/gl/PatternBaker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Noise.h"

namespace pelto {
namespace {

struct Texel {
    // A factor on the surface's colour: 1 keeps it, and anything above 2 is cut off when packed.
    float shade = 1;
    float warmth = 0;  ///< Towards orange when positive, towards blue when negative.
    float glint = 0;
};

float Fraction(float x) {
    // Stays within the tile for negative values too: -0.25 gives 0.75, where `std::fmod` would
    // keep the sign.
    return x - std::floor(x);
}
int Cell(float x) {
    // Floors before the cast, which alone would round -0.5 to 0 instead of -1.
    return static_cast<int>(std::floor(x));
}
float Signed(int x, int y, int seed) {
    return HashNoise(x, y, seed) * 2 - 1;
}

/// 0 at `from`, rising smoothly to 1 at `to`.
float Ramp(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The shading of a raised slab with rounded corners and a dark gap round it, at (x, y) from its centre.
float Slab(float x, float y, float halfWidth, float halfHeight, float corner, float gap) {
    const float dx = std::abs(x) - halfWidth + corner;
    const float dy = std::abs(y) - halfHeight + corner;
    // The distance inwards from the rounded edge: 0 on it, negative outside, and `halfWidth` at
    // the centre of a square slab.
    const float inside = corner - std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) - std::min(std::max(dx, dy), 0.0f);
    // The nearer pair of sides decides: left and upper rims are lightened, right and lower ones
    // darkened.
    const bool facesLight = dx > dy ? x < 0 : y > 0;
    const float rim = (1 - Ramp(gap * 2, gap * 4.5f, inside)) * (facesLight ? 0.15f : -0.13f);
    // With a gap of 0.04 the joint is darkest up to 0.02 from the edge and ends at 0.06; the rim
    // then fades between 0.08 and 0.18.
    return std::lerp(0.6f, 1.02f + rim, Ramp(gap * 0.5f, gap * 1.5f, inside));
}

/// One dot in each of a share of the cells of a grid: 1 inside it, 0 outside.
float Specks(float u, float v, int cells, float share, float radius, int seed) {
    // Wrapped first, so that a caller may shift the coordinates past the tile's edge.
    const float x = Fraction(u) * static_cast<float>(cells);
    const float y = Fraction(v) * static_cast<float>(cells);
    if (HashNoise(Cell(x), Cell(y), seed) > share) {
        return 0;
    }
    // How far a dot's centre may stray without leaving its cell: a radius of 0.2 allows 0.3 either
    // way. A dot that crossed over would be cut, as each cell looks only at its own.
    const float room = 0.5f - radius;
    const float dx = Fraction(x) - 0.5f - room * Signed(Cell(x), Cell(y), seed + 1);
    const float dy = Fraction(y) - 0.5f - room * Signed(Cell(x), Cell(y), seed + 2);
    // Uses the hashes from `seed` to `seed + 3`, for presence, both offsets and size.
    const float size = radius * (0.6f + 0.4f * HashNoise(Cell(x), Cell(y), seed + 3));
    return 1 - Ramp(size * 0.7f, size, std::hypot(dx, dy * 1.3f));
}

Texel Wood(float u, float v) {
    const float bent = v + 0.035f * TilingNoise(u, v, 2, 5, 1) + 0.008f * TilingNoise(u, v, 5, 9, 2);
    // Fourteen grain lines, a whole number, so that the top of the tile meets its bottom. The
    // noise in `bent` makes them waver.
    const float line = 1 - Ramp(0.04f, 0.2f, std::abs(Fraction(bent * 14) - 0.5f));
    const float strength = Ramp(-0.5f, 0.6f, TilingNoise(u, bent, 3, 14, 3));
    const float band = TilingNoise(u, bent, 1, 9, 4);
    const float shade = 1.04f + 0.07f * band + 0.025f * TilingNoise(u, bent, 4, 60, 5) - 0.2f * line * strength;
    return {shade, 0.05f * line * strength - 0.015f * band};
}

Texel Plank(float u, float v) {
    const int row = Cell(v * 6);
    // Each row starts at its own offset. The wood is sampled along the shifted plank, so that its
    // grain does not run on into the next row.
    const float along = Fraction(u + HashNoise(row, 0, 6));
    Texel texel = Wood(along, v);
    texel.shade = std::lerp(1.0f, texel.shade, 0.7f) * (1 + 0.08f * Signed(row, 0, 7));
    const float y = Fraction(v * 6) - 0.5f;
    // Six rows to a tile make a plank six times as long as it is high, so u is scaled by 6 to keep
    // corners and gaps round.
    texel.shade *= Slab((along - 0.5f) * 6, y, 3, 0.5f, 0.08f, 0.04f);
    // A nail hole 0.28 of a row's height from either end; `std::abs` folds both ends onto one.
    texel.shade *= std::lerp(0.6f, 1.0f, Ramp(0.04f, 0.08f, std::hypot(std::abs(along - 0.5f) * 6 - 2.72f, y)));
    return texel;
}

Texel Stone(float u, float v) {
    constexpr int Courses = 6;
    constexpr int Stones = 4;
    const int row = Cell(v * Courses);
    // Odd courses shift by an eighth of the tile, half a stone. The number of courses must stay
    // even for this to alternate across the tile's edge.
    const float x = Fraction(u + 0.125f * static_cast<float>(row % 2) + 0.04f * Signed(row, 0, 8)) * Stones;
    const auto joint = [row](int index) {
        // The wrapped index gives joint 4 the same offset as joint 0, so that stones match across
        // the edge.
        return static_cast<float>(index) + 0.24f * Signed((index + Stones) % Stones, row, 9);
    };
    int index = Cell(x);
    // Joints stray by up to 0.24, so a texel may belong to a neighbour: at 1.1, with joint 1 at
    // 1.2, it is part of stone 0.
    index += x < joint(index) ? -1 : (x > joint(index + 1) ? 1 : 0);
    const float aspect = static_cast<float>(Courses) / Stones;
    const float across = (x - (joint(index) + joint(index + 1)) / 2) * aspect + 0.03f * TilingNoise(u, v, 14, 14, 10);
    const float up = Fraction(v * Courses) - 0.5f + 0.025f * TilingNoise(u, v, 12, 12, 11);
    const float slab = Slab(across, up, (joint(index + 1) - joint(index)) / 2 * aspect, 0.5f, 0.22f, 0.04f);
    // Stone -1 is stone 3 seen past the edge, and must get the same tone.
    const int stone = (index + Stones) % Stones;
    const float tone = 1.03f + 0.09f * Signed(stone, row, 12) + 0.03f * TilingNoise(u, v, 20, 20, 13);
    return {slab * tone * (1 - 0.1f * Specks(u, v, 14, 0.25f, 0.2f, 14)), 0.03f * Signed(stone, row, 15)};
}

Texel Metal(float u, float v) {
    const float x = Fraction(u * 2) - 0.5f;
    const float y = Fraction(v * 2) - 0.5f;
    Texel texel{Slab(x, y, 0.5f, 0.5f, 0.05f, 0.016f) * (1.05f + 0.06f * Signed(Cell(u * 2), Cell(v * 2), 16))};
    texel.shade *= 1 + 0.16f * (y - x * 0.5f) + 0.02f * TilingNoise(u, v, 3, 70, 17);
    // Folds the plate's four corners together, so that one rivet is drawn in each.
    const float dx = x - std::copysign(0.34f, x);
    const float dy = y - std::copysign(0.34f, y);
    const float rivet = 1 - Ramp(0.048f, 0.06f, std::hypot(dx, dy));
    // The shadow, a little right of and below the rivet, comes first, so that the rivet covers its
    // part of it.
    texel.shade *= std::lerp(0.62f, 1.0f, Ramp(0.05f, 0.08f, std::hypot(dx - 0.012f, dy + 0.016f)));
    texel.shade = std::lerp(texel.shade, 1.4f + 5 * (dy - dx), rivet);
    texel.glint = 0.06f * (1 - Ramp(0.04f, 0.16f, std::abs(x - y + 0.1f))) + 0.1f * rivet;
    return texel;
}

Texel Tiles(float u, float v) {
    constexpr int Count = 6;
    const auto across = [u](int row) { return Fraction(u + 0.5f * static_cast<float>(row % 2) / Count) * Count; };
    // How far above the rounded lower edge of that row's tile the texel lies.
    const auto height = [&](int row) {
        const float x = Fraction(across(row)) * 2 - 1;
        // The edge is lowest at the tile's middle and 0.6 of a row higher at its sides.
        return v * Count - static_cast<float>(row) - 0.6f * (1 - std::sqrt(1 - x * x));
    };
    int row = Cell(v * Count);
    // A texel below its own row's curved edge shows the tile of the row beneath.
    row -= height(row) < 0 ? 1 : 0;
    const float lip = 1 - Ramp(0.05f, 0.3f, height(row));
    // Darkens towards the edge of the tile above, which lies over this one.
    const float overhang = Ramp(-0.3f, 0, height(row + 1));
    const float tone = 1.02f + 0.08f * Signed(Cell(across(row)), (row + Count) % Count, 18);
    return {tone * (1 + 0.14f * lip - 0.36f * overhang)};
}

Texel Glass(float u, float v) {
    // Whole factors of u and v keep the streaks unbroken across the tile's edges.
    const float diagonal = Fraction(u * 2 - v);
    const auto streak = [diagonal](float at, float width) {
        return 1 - Ramp(width - 0.01f, width + 0.01f, std::abs(diagonal - at));
    };
    return {1 + 0.04f * TilingNoise(u, v, 2, 2, 19), 0, 0.3f * streak(0.3f, 0.085f) + 0.36f * streak(0.48f, 0.022f)};
}

Texel Straw(float u, float v) {
    const float stalks = TilingNoise(u + 0.01f * TilingNoise(u, v, 6, 6, 20), v, 56, 4, 21);
    const float layer = Fraction(v * 4 + 0.14f * TilingNoise(u, v, 36, 4, 22));
    // The shade darkens up each layer and jumps back at the next, which gives the layer its edge.
    return {1.1f + 0.13f * stalks - 0.3f * Ramp(0.45f, 1, layer), 0.05f * layer};
}

Texel Grass(float u, float v) {
    const float patch = Ramp(-0.12f, 0.12f, TilingNoise(u, v, 4, 4, 23) + 0.35f * TilingNoise(u, v, 13, 13, 24));
    const float tufts = 0.1f * Specks(u, v, 22, 0.3f, 0.26f, 25) - 0.1f * Specks(u, v, 18, 0.3f, 0.26f, 30);
    return {0.965f + 0.07f * patch + 0.025f * TilingNoise(u, v, 48, 48, 26) + tufts, 0.07f * (patch - 0.5f)};
}

Texel Sand(float u, float v) {
    const float ripple = Fraction(v * 7 + 0.7f * TilingNoise(u, v, 4, 3, 35));
    // A long rise over three quarters of the ripple and a short fall over the last.
    const float dune = Ramp(0, 0.75f, ripple) - Ramp(0.75f, 1, ripple);
    return {0.96f + 0.08f * dune - 0.1f * Specks(u, v, 26, 0.2f, 0.18f, 36), 0.02f * (0.5f - dune)};
}

Texel Snow(float u, float v) {
    const float hollow = Ramp(-0.1f, 0.6f, TilingNoise(u, v, 4, 6, 40) + 0.3f * TilingNoise(u, v, 11, 13, 41));
    return {1 - 0.06f * hollow, -0.04f * hollow, 0.25f * Specks(u, v, 30, 0.15f, 0.16f, 42)};
}

Texel Soil(float u, float v) {
    const float strata = Ramp(-0.15f, 0.15f, TilingNoise(u, v + 0.04f * TilingNoise(u, v, 6, 2, 46), 1, 7, 47));
    const float pebble = Specks(u, v, 8, 0.45f, 0.24f, 48);
    // Must have the pebbles' cells, share, radius and seed: it is the same dots, moved right and
    // down.
    const float shadow = Specks(u - 0.003f, v + 0.008f, 8, 0.45f, 0.24f, 48);
    const float earth = 0.92f + 0.13f * strata + 0.04f * TilingNoise(u, v, 30, 30, 52) - 0.2f * shadow;
    return {std::lerp(earth, 1.25f, pebble), -0.1f * pebble};
}

Texel Rock(float u, float v) {
    const float field = TilingNoise(u, v, 3, 6, 53) + 0.3f * TilingNoise(u, v, 10, 12, 54);
    // Cracks follow the line where the field crosses zero, which also parts the light rock from
    // the dark.
    const float crack = (1 - Ramp(0.01f, 0.06f, std::abs(field))) * Ramp(-0.2f, 0.4f, TilingNoise(u, v, 4, 4, 55));
    return {0.97f + 0.08f * Ramp(-0.05f, 0.05f, field) - 0.2f * crack - 0.08f * Specks(u, v, 16, 0.3f, 0.2f, 56)};
}

Texel Cloth(float u, float v) {
    return {1 + 0.04f * TilingNoise(u, v, 48, 5, 60) + 0.04f * TilingNoise(u, v, 5, 48, 61)};
}

struct Recipe {
    Texel (*paint)(float u, float v);
    PatternLayout layout;
};

// Indexed by the value of `Pattern`, so the order must follow that enum. The first entry paints
// nothing: shade 1 with no warmth or glint.
constexpr std::array<Recipe, PatternCount> Recipes = {{
    {[](float, float) { return Texel{}; }, {}},
    {Wood, {.tileSize = 4, .grain = true}},
    {Plank, {.tileSize = 4.2f, .rows = 6, .grain = true}},
    {Stone, {.tileSize = 4.8f, .rows = 6}},
    {Metal, {.tileSize = 3, .columns = 2, .rows = 2}},
    {Tiles, {.tileSize = 3.6f, .columns = 6, .rows = 6}},
    {Glass, {.tileSize = 5}},
    {Straw, {.tileSize = 3.2f}},
    // Ground, laid in tiles 70 wide, which must hold a whole number of each of these.
    {Grass, {.tileSize = 17.5f}},
    {Sand, {.tileSize = 14}},
    {Snow, {.tileSize = 17.5f}},
    {Soil, {.tileSize = 8.75f}},
    {Rock, {.tileSize = 6}},
    {Cloth, {.tileSize = 2}},
}};

std::uint8_t ToByte(float value) {
    // Clamped first, as an overflowing cast would be undefined; the half rounds to the nearest.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

PatternLayout LayoutOf(Pattern pattern) {
    return Recipes[static_cast<size_t>(pattern)].layout;
}

std::vector<std::uint8_t> BakePattern(Pattern pattern) {
    const auto centre = [](int texel) { return (static_cast<float>(texel) + 0.5f) / PatternTexels; };
    std::vector<std::uint8_t> pixels;
    pixels.reserve(size_t{4} * PatternTexels * PatternTexels);
    for (int y = 0; y < PatternTexels; ++y) {
        for (int x = 0; x < PatternTexels; ++x) {
            const Texel texel = Recipes[static_cast<size_t>(pattern)].paint(centre(x), centre(y));
            // Halved so that shades up to 2 fit a byte. Shade 1 with warmth 0.05 becomes 134, 128,
            // 118: red rises and blue falls half as much again.
            const float grey = texel.shade / 2;
            pixels.insert(pixels.end(), {ToByte(grey * (1 + texel.warmth)), ToByte(grey),
                                         ToByte(grey * (1 - 1.5f * texel.warmth)), ToByte(texel.glint)});
        }
    }
    return pixels;
}

}  // namespace pelto
