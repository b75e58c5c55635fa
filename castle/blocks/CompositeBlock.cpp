/*
 * Fills the prototype's `divisions` with tiles made from random templates. BeginFitting must
 * succeed first, since it finds the prototype and the "Meshes" node that the later steps use. A
 * whole number of tiles is then created and placed around the origin, and the object's scale makes
 * up the difference between their size and the wanted one. ResizeTiles keeps the tiles that still
 * fit, so a caller who wants fresh ones must clear them first. `_prev_random_dev` carries the last
 * scale from tile to tile.
 */
#include "castle/blocks/CompositeBlock.h"

#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BlockToner.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "core/pool/ObjectPool.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace pelto {
namespace {

constexpr int TurnSteps = 10;

/// A whole number of tiles from `least` up, whatever a level file says.
int TileCount(float wanted, int least) {
    // Comparing before the cast sends NaN and negative numbers to `least`, and the cap keeps the
    // cast within int. With `least` 1, 4.7 gives 4, 0.3 gives 1 and 100 gives 32.
    const bool enough = wanted >= static_cast<float>(least);
    return enough ? static_cast<int>(std::min<float>(wanted, CompositeBlock::MaxTilesAcross)) : least;
}

}  // namespace

void CompositeBlock::Describe(Fields& fields) {
    fields("tileTypes", tileTypes);
    fields("usePillarBases", usePillarBases);
    fields("topPillarBase", topPillarBase);
    fields("bottomPillarBase", bottomPillarBase);
    fields("topScaleDeviation", topScaleDeviation);
    fields("bottomScaleDeviation", bottomScaleDeviation);
    fields("baseHeightScale", baseHeightScale);
    fields("maxAdjacentDeviation", maxAdjacentDeviation);
    fields("buildType", buildType);
    fields("randomRotation", randomRotation);
    fields("scaleDeviation", scaleDeviation);
    fields("randomTone", randomTone);
    fields("overrideInitialBrickSetting", overrideInitialBrickSetting);
    fields("brickScaleMultiplier", brickScaleMultiplier);
}

void CompositeBlock::Init() {
    _initialized = true;
    _prototype = Get<BlockPrototype>();
    _meshes = Object().At("Meshes");
    _parent_castle_block = Get<CastleBlock>();
}

void CompositeBlock::HardReset() {
    // Without this, a horizontal composite without bases would keep its old tiles, as ResizeTiles
    // replaces only missing ones.
    ClearTiles();
    FitToPrototype();
}

bool CompositeBlock::BeginFitting() {
    if (!_initialized) {
        Init();
    }
    // A multiplier of zero would give tiles no size, and PositionToHeight divides by their height.
    if (Length(brickScaleMultiplier) < Negligible) {
        brickScaleMultiplier = Vec3(1);
    }
    // Zero stands for no previous tile, so the first scale is taken as drawn.
    _prev_random_dev = 0;
    return _prototype && _meshes && !tileTypes.empty() && tileTypes.front();
}

const Vec3& CompositeBlock::Divisions() const {
    return _prototype->divisions;
}

void CompositeBlock::FitToPrototype() {
    if (!BeginFitting()) {
        return;
    }
    if (usePillarBases) {
        // End pieces are chosen when a tile is made, so kept tiles would be wrong once a row
        // changes length.
        ClearTiles();
    }
    const Vec3 divisions = Divisions();
    if (buildType == BuildType::Horizontal) {
        // Here `divisions` counts tiles: 3.6 across gives 3 tiles, each stretched by 3.6 / 3 =
        // 1.2.
        const glm::ivec3 count{TileCount(divisions.x, 1), 1, TileCount(divisions.z, 1)};
        ResizeTiles(count.x, count.z);
        PositionToXZGrid(count.x, count.z);
        SetSize(Vec3(count) * GetTileSize(), divisions / Vec3(count));
    } else if (buildType == BuildType::Vertical) {
        // Here `divisions.y` is a height: 5 with tiles 2 high and no bases gives 2 tiles, a total
        // of 4 and a scale of 1.25.
        const Vec3 size{1, PositionToHeight(divisions.y), 1};
        SetSize(size, divisions / size);
    }
}

// The collider size is in local units, before `scale` is applied. The centre is reset because
// tiles are laid symmetrically about the origin.
void CompositeBlock::SetSize(const Vec3& colliderSize, const Vec3& scale) {
    if (auto* box = Get<BoxCollider>()) {
        box->SetSize(colliderSize);
        box->SetCenter({});
    }
    Object().SetLocalScale(scale);
}

void CompositeBlock::PositionToXZGrid(int x, int z) {
    const Vec3 size = GetTileSize();
    for (int i = 0; i < x; ++i) {
        for (int j = 0; j < z; ++j) {
            // Centres lie half a tile apart from the edges: 3 tiles sit at -1, 0 and 1 tile sizes,
            // 2 tiles at -0.5 and 0.5.
            tiles.tiles[i].row[j].Place(size * Vec3(2 * i + 1 - x, 0, 2 * j + 1 - z) / 2.0f);
        }
    }
}

// Places every tile that a row holds; `y` serves only to centre them, so it should equal the row's
// length.
void CompositeBlock::PositionToXYGrid(int, int y) {
    const float height = GetTileSize().y;
    for (const TileRow& row : tiles.tiles) {
        for (int k = 0; k < std::ssize(row.row); ++k) {
            row.row[k].Place(Axis::Up * height * static_cast<float>(2 * k + 1 - y) / 2.0f);
        }
    }
}

// Builds a centred column from the bottom up and returns its height before the object's scale.
// FitToPrototype divides by the result, so a negligible height is returned as 1.
float CompositeBlock::PositionToHeight(float height) {
    ClearTiles();
    int bases = 0;
    float basesHeight = 0;
    for (const Template& base : {bottomPillarBase, topPillarBase}) {
        if (usePillarBases && base) {
            ++bases;
            basesHeight += GetColliderSize(base).y * baseHeightScale;
        }
    }
    // Bases take their height first and whole tiles fill the rest. For a height of 5, two bases of
    // 0.5 and tiles of 1.5, 4 / 1.5 gives 2 tiles, and the total is 4.
    const int regular = TileCount((height - basesHeight) / GetTileSize().y, 0);
    ResizeTiles(1, regular + bases);

    const float total = basesHeight + GetTileSize().y * static_cast<float>(regular);
    const std::vector<CompositeTile>& column = tiles.tiles.front().row;
    float floor = -total / 2;
    for (const CompositeTile& tile : column) {
        // An empty slot takes up no height, so the tiles above it move down.
        if (tile.IsWhole()) {
            const bool isBase =
                (&tile == &column.front() && bottomPillarBase) || (&tile == &column.back() && topPillarBase);
            const float stretch = isBase ? baseHeightScale : 1;
            floor = tile.Stack(stretch, GetColliderSize(&tile.castleBlock->Object()).y * stretch, floor);
        }
    }
    return std::abs(total) < Negligible ? 1 : total;
}

void CompositeBlock::ResizeTiles(int x, int z) {
    for (int i = 0; i < std::ssize(tiles.tiles); ++i) {
        std::vector<CompositeTile>& row = tiles.tiles[i].row;
        // A row beyond the new count loses all its tiles, a kept row only those from `z` on. This
        // must come before the resize, which drops the references but not the objects.
        for (int j = i < x ? z : 0; j < std::ssize(row); ++j) {
            DestroyTile(row[j]);
        }
    }
    tiles.tiles.resize(x);
    for (int i = 0; i < x; ++i) {
        tiles.tiles[i].row.resize(z);
        for (int j = 0; j < z; ++j) {
            CompositeTile& tile = tiles.tiles[i].row[j];
            if (tile.IsWhole()) {
                continue;
            }
            // One half of a tile may be left, and it would be orphaned if the slot were simply
            // overwritten.
            DestroyTile(tile);
            tile = CreateRandomTile(j == 0, j == z - 1);
            if (tile.IsWhole() && tile.castleBlock->Name().find("tile_") == std::string::npos) {
                tile.castleBlock->Object().SetName(Concat(tile.castleBlock->Name(), " tile_", i, "x", j));
            }
        }
    }
}

CompositeTile CompositeBlock::CreateRandomTile(bool first, bool last) {
    // A tile that is both first and last takes the bottom base if there is one.
    const bool bottom = usePillarBases && first && bottomPillarBase;
    const bool top = !bottom && usePillarBases && last && topPillarBase;
    const Template source = bottom ? bottomPillarBase : (top ? topPillarBase : Random::Pick(tileTypes));
    if (!source || !source->Get<CastleBlock>()) {
        return {};
    }
    SceneObject* object = ObjectPool::Create(source, &Object());
    if (!object) {
        return {};
    }
    CastleBlock& block = *object->Get<CastleBlock>();
    if (randomTone) {
        BlockToner::SetRandomTone(&block);
    }
    // The shown copy is made from the block after toning, so that both halves start from the same
    // look.
    CompositeTile tile{ObjectPool::Create(object, _meshes), block};
    if (!tile.IsWhole()) {
        DestroyTile(tile);
        return tile;
    }
    StripBlock(*tile.meshObject);

    block.initialBrick = false;
    if (_parent_castle_block) {
        // Tiles take over the composite's multipliers, since they replace it at the crush.
        block.massMultiplier = _parent_castle_block->massMultiplier;
        block.durabilityMultiplier = _parent_castle_block->durabilityMultiplier;
    }
    tile.Scale(DrawTileScale(bottom ? bottomScaleDeviation : (top ? topScaleDeviation : scaleDeviation)));
    Vec3 turn;
    for (int axis = 0; axis < 3 && !bottom && !top; ++axis) {
        // A `randomRotation` of 3 gives multiples of 3 degrees, up to 30 either way. Bases are
        // never turned.
        turn[axis] = randomRotation[axis] * static_cast<float>(Random::Range(-TurnSteps, TurnSteps));
    }
    tile.Turn(turn);
    object->SetActive(false);
    return tile;
}

Vec3 CompositeBlock::DrawTileScale(const MinMax& range) {
    float scale = Random::Range(range.min, range.max);
    if (_prev_random_dev > 0 && std::abs(_prev_random_dev - scale) > maxAdjacentDeviation) {
        // Halves the gap instead of capping it: after 1.0, a draw of 1.3 with a limit of 0.1
        // becomes 1.15.
        scale = (scale + _prev_random_dev) / 2;
    }
    _prev_random_dev = scale;
    // The axis along the run, x or y, is not varied, so that neighbours still meet.
    return brickScaleMultiplier * (buildType == BuildType::Horizontal ? Vec3(1, scale, scale) : Vec3(scale, 1, scale));
}

// Leaves the copy with its look only. With a collider and body of its own it would take part in
// physics beside the composite's single box.
void CompositeBlock::StripBlock(SceneObject& copy) {
    const std::initializer_list<Component*> parts = {copy.Get<CastleBlock>(), copy.Get<BoxCollider>(),
                                                     copy.Get<RigidBody>(), copy.Get<HealthPoints>(),
                                                     copy.Get<BlockPrototype>()};
    for (Component* part : parts) {
        if (part) {
            part->RemoveImmediate();
        }
    }
}

// Goes by the object's children, not by `tiles`, so leftovers that no slot refers to are removed
// too. Everything parented to the composite goes, except the "Meshes" node itself, which is only
// emptied.
void CompositeBlock::ClearTiles() {
    if (!_initialized) {
        Init();
    }
    tiles.tiles.clear();
    for (SceneObject* child : Object().Children()) {
        for (SceneObject* leftover : child == _meshes ? child->Children() : std::vector{child}) {
            leftover->DestroyImmediate();
        }
    }
}

std::vector<CastleBlock*> CompositeBlock::TileBlocks() const {
    std::vector<CastleBlock*> blocks;
    for (const TileRow& row : tiles.tiles) {
        for (const CompositeTile& tile : row.row) {
            if (tile.castleBlock) {
                blocks.push_back(tile.castleBlock);
            }
        }
    }
    return blocks;
}

Vec3 CompositeBlock::BoxSize(const SceneObject* tile) {
    const BoxCollider* box = tile ? tile->Get<BoxCollider>() : nullptr;
    // The fallback of 1 keeps sizes usable as divisors when there is no tile or collider.
    return box ? box->Size() : Vec3(1);
}

Vec3 CompositeBlock::GetColliderSize(const SceneObject* tile) const {
    return BoxSize(tile) * brickScaleMultiplier;
}

Vec3 CompositeBlock::GetTileSize() const {
    return GetColliderSize(tileTypes.empty() ? nullptr : tileTypes.front().Get());
}

}  // namespace pelto
