#pragma once

#include <vector>

#include "castle/blocks/CompositeTile.h"
#include "core/utils/MinMax.h"
#include "platform/scene/Component.h"

namespace pelto {

class BlockPrototype;
class CastleBlock;

/// Assembles a block's look from randomly chosen, sized and turned tiles: a course of bricks, a column of drums.
///
/// For physics it stays one box. Each tile exists twice: as a bare copy under "Meshes" that is shown, and as an
/// inactive block that takes over when the composite is crushed.
class CompositeBlock : public Component {
public:
    enum class BuildType { Horizontal, Vertical };

    struct TileRow {
        std::vector<CompositeTile> row;
    };
    struct Tiles {
        std::vector<TileRow> tiles;
    };

    /// Along any one axis. A larger composite stretches its tiles, so that no level file can ask for endless ones.
    static constexpr int MaxTilesAcross = 32;

    std::vector<Template> tileTypes;  ///< The first fixes the size of the grid.
    bool usePillarBases = false;
    Template topPillarBase;
    Template bottomPillarBase;
    MinMax topScaleDeviation{0.9f, 1.2f};
    MinMax bottomScaleDeviation{0.9f, 1.2f};
    float baseHeightScale = 1;
    float maxAdjacentDeviation =
        0.1f;  ///< A tile whose random scale differs more from the last one's meets it halfway.
    Tiles tiles;
    BuildType buildType = BuildType::Horizontal;
    Vec3 randomRotation;  ///< Degrees; a regular tile turns by up to ten times this.
    MinMax scaleDeviation{0.6f, 1.4f};
    bool randomTone = false;
    bool overrideInitialBrickSetting = false;  ///< A plank outlives the crush as a block instead of a chunk.
    Vec3 brickScaleMultiplier{1};

    void Describe(Fields& fields) override;

    void Init();
    /// Throws the tiles away and lays new ones.
    void HardReset();
    /// Lays tiles, and sizes the collider and the object, to fill the prototype's `divisions`.
    virtual void FitToPrototype();
    void ClearTiles();

    /// The blocks of all tiles, row by row.
    std::vector<CastleBlock*> TileBlocks() const;
    Vec3 GetTileSize() const;
    Vec3 GetColliderSize(const SceneObject* tile) const;
    void PositionToXYGrid(int x, int y);

protected:
    static constexpr float Negligible = 0.01f;  ///< A smaller size is taken for one that was never set.

    /// False when there is nothing to build from.
    bool BeginFitting();
    const Vec3& Divisions() const;
    void ResizeTiles(int x, int z);
    void SetSize(const Vec3& colliderSize, const Vec3& scale);
    /// Without `brickScaleMultiplier`.
    static Vec3 BoxSize(const SceneObject* tile);

private:
    void PositionToXZGrid(int x, int z);
    float PositionToHeight(float height);
    CompositeTile CreateRandomTile(bool first, bool last);
    Vec3 DrawTileScale(const MinMax& range);
    static void StripBlock(SceneObject& copy);
    static void DestroyTile(CompositeTile& tile) { tile.Destroy(); }

    Ref<BlockPrototype> _prototype;
    Ref<SceneObject> _meshes;
    Ref<CastleBlock> _parent_castle_block;
    bool _initialized = false;
    float _prev_random_dev = 0;
};

constexpr std::string_view EnumNames(CompositeBlock::BuildType) {
    return "Horizontal Vertical";
}

}  // namespace pelto
