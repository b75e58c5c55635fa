/*
 * Lays out one plank and its end pieces at the full wanted length. Unlike the base class, it
 * stretches the plank itself along its run, so the object's scale stays 1 on that axis and the
 * ends keep their proportions. Tiles are rebuilt on each fitting.
 */
#include "castle/blocks/CompositeWoodenBlock.h"

#include "castle/blocks/CastleBlock.h"

namespace pelto {
namespace {

constexpr Vec3 LyingDown{0, 0, -90};

}  // namespace

void CompositeWoodenBlock::FitToPrototype() {
    ClearTiles();
    if (!BeginFitting()) {
        return;
    }
    // Two slots hold a plank and one end, three a plank between both.
    ResizeTiles(1, topPillarBase && bottomPillarBase ? 3 : 2);

    const int along = buildType == BuildType::Vertical ? 1 : 0;
    Vec3 size(1);
    size[along] = std::abs(Divisions()[along]) < Negligible ? 1 : Divisions()[along];
    buildType == BuildType::Vertical ? PositionToHeight(size.y) : PositionToWidth(size.x);
    Vec3 scale = Divisions();
    scale[along] = 1;
    SetSize(size, scale);
}

Vec3 CompositeWoodenBlock::SizeOf(const CompositeTile& tile) {
    return BoxSize(tile.castleBlock ? &tile.castleBlock->Object() : nullptr);
}

void CompositeWoodenBlock::PositionToWidth(float width) {
    const std::vector<CompositeTile>& row = tiles.tiles.front().row;
    const float endWidth = SizeOf(row.front()).x;
    row.front().Place(Axis::Right * (endWidth - width) / 2.0f);
    row.back().Place(Axis::Right * (width - SizeOf(row.back()).x) / 2.0f);

    const CompositeTile& plank = row[1];
    // In a row of two, slot 1 is the last tile and has already been placed.
    if (&plank != &row.back() && plank.IsWhole()) {
        // The plank's length is its y axis, hence the turn. For width 5 and ends of 0.5, a plank 2
        // long is scaled by 4 / 2 = 2. The minimum keeps the scale above zero.
        plank.Scale({1, std::max(width - 2 * endWidth, Negligible) / SizeOf(plank).y, 1});
        plank.Turn(LyingDown);
        plank.Place({});
        plank.castleBlock->initialBrick = true;
    }
}

void CompositeWoodenBlock::PositionToHeight(float height) {
    const std::vector<CompositeTile>& row = tiles.tiles.front().row;
    const Template& end = bottomPillarBase ? bottomPillarBase : topPillarBase;
    const float endsHeight = end ? BoxSize(end).y * baseHeightScale * static_cast<float>(row.size() - 1) : 0;
    float floor = -height / 2;
    for (const CompositeTile& tile : row) {
        if (!tile.IsWhole()) {
            continue;
        }
        const bool isEnd = (&tile == &row.front() && bottomPillarBase) || (&tile == &row.back() && topPillarBase);
        const float stretch = isEnd ? baseHeightScale : std::max(height - endsHeight, Negligible) / SizeOf(tile).y;
        // Marks the plank, so that the crush can tell it from the ends.
        tile.castleBlock->initialBrick = !isEnd;
        floor = tile.Stack(stretch, SizeOf(tile).y * stretch, floor);
    }
}

}  // namespace pelto
