/*
 * Crushes castle blocks and checks what takes their place: pieces or tiles that fill the same
 * space, keep the block's motion and tone, are counted, and vanish in time. The crushing tests
 * place a block, call Crush, read what is left through Rubble(), then step the simulation with Run
 * or RunUntil until it clears. The chunk and initial brick counts are static on CastleBlock, so
 * blocks within one test share them and the order of crushes matters. The remaining tests cover
 * cutting a mesh into fragments, tiling composites, undoing rotated sizes, combining meshes and
 * shrinking a block away.
 */
#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BlockSizeFitter.h"
#include "castle/blocks/BlockToner.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/blocks/FragileBlockCombined.h"
#include "castle/blocks/MeshCombiner.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/Fracture.h"
#include "castle/elements/FireDecorator.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/pool/ObjectPool.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/BlockTest.h"

namespace pelto {
namespace {

using ChunkTest = BlockTest;

// Grows a box over the renderers of the given blocks, starting from the first block's position.
// Starting from the world origin instead would stretch the box for blocks that stand elsewhere. An
// empty list makes at(0) throw, so a crush that leaves no rubble fails the test there.
Bounds DrawnBounds(const std::vector<CastleBlock*>& blocks) {
    Bounds bounds = Bounds::Around(blocks.at(0)->Position(), {});
    for (const CastleBlock* block : blocks) {
        for (const MeshRenderer* renderer : block->Object().FindAll<MeshRenderer>()) {
            bounds.Include(renderer->WorldBounds());
        }
    }
    return bounds;
}

TEST_F(ChunkTest, FragmentsAreClosedAndAddUpToTheWhole) {
    for (const char* material : {"WoodInfo", "StoneInfo", "MetalInfo", "GlassInfo"}) {
        for (const char* shape : {"BlockBox", "BlockArch", "BlockPillar", "BlockRoof", "BlockGate"}) {
            const auto mesh = Resources::Named<Mesh>(shape);
            const auto& fragments = Fracture(mesh, {4, 6, 2}, Resources::Named<BlockMaterialInfo>(material)->fracture);
            float volume = 0;
            for (const Fragment& fragment : fragments) {
                volume += PhysicsUtils::VolumeOfMesh(*fragment.mesh);
            }
            EXPECT_GE(fragments.size(), 2) << material << shape;
            // Material lost or doubled by the cuts moves this ratio away from 1; the tolerance
            // allows 4 % of the whole mesh.
            EXPECT_NEAR(volume / PhysicsUtils::VolumeOfMesh(*mesh), 1, 0.04f) << material << shape;
        }
    }
}

TEST_F(ChunkTest, PiecesTakeThePlaceOfTheirBlockWhateverItsShapeAndSize) {
    const std::pair<const char*, Vec3> cases[] = {
        {"Block", {0.5f, 9, 0.5f}},    {"Plank", {8, 0.7f, 3}}, {"Arch", {5, 6, 2}},
        {"ConeRoof", Vec3(5)},         {"Block", Vec3(7)},      {"BrickWall", {3.7f, 2, 1}},
        {"BrickColumn", {2, 5.5f, 2}}, {"Beam", {7, 0.8f, 3}},  {"Post", {1, 4, 2}},
    };
    // The rounds share one spot, so each must wait until its rubble has gone; otherwise Rubble()
    // would mix the pieces of two blocks.
    for (const auto& [name, size] : cases) {
        CastleBlock& block = Place(name, {3, 10, 0}, size);
        // Measured before Crush, while the block is still drawn whole.
        const Bounds whole = DrawnBounds({&block});
        block.Crush();

        const Bounds pieces = DrawnBounds(Rubble());
        // The errors of both corners are added, so 0.3 is the allowance for the two together,
        // whatever the block's size.
        EXPECT_LT(Distance(pieces.min, whole.min) + Distance(pieces.max, whole.max), 0.3f) << name;
        EXPECT_EQ(CastleBlock::CurrentChunkCount(), std::ssize(Rubble())) << name;
        EXPECT_TRUE(RunUntil([] { return Rubble().empty(); })) << name;
        EXPECT_EQ(CastleBlock::CurrentChunkCount(), 0) << name;
    }
    // After all nine rounds the pool must report one instance, not one for each crush.
    EXPECT_EQ(ObjectPool::GetInstanceCount("CutChunks"), 1);
}

TEST_F(ChunkTest, PiecesKeepTheirBlocksMotionAndTone) {
    // Instantiated by hand rather than through Place, so that the tone and the dark interior are
    // set before Init runs.
    CastleBlock& block = *Scene::Instantiate(Template::Named("Block"), {0, 20, 0}, Quat(), _castle)->Get<CastleBlock>();
    BlockToner::SetTone(&block, BlockTone::Tone2);
    dynamic_cast<FragileBlockCombined&>(block).use_dark_interior = true;
    block.Init();
    block.Body()->SetVelocity({7, 0, 0});
    block.Crush();

    // With no pieces the loop below would check nothing and pass.
    ASSERT_FALSE(Rubble().empty());
    for (const CastleBlock* piece : Rubble()) {
        // Exact equality works because no step runs between Crush and this check, so gravity has
        // not yet changed the velocity.
        EXPECT_EQ(piece->Body()->Velocity(), Vec3(7, 0, 0));
        EXPECT_EQ(BlockToner::GetTone(piece), BlockTone::Tone2);
        EXPECT_EQ(piece->Get<MeshRenderer>()->SharedMaterial(1), block.info->renderDarkInteriorMaterial);
    }
}

TEST_F(ChunkTest, PiecesBeyondTheCapPuffAwayUnlessTheirBlockIsExempt) {
    Engine::GameState().ui.alive_chunk_cap = 5;
    CastleBlock& capped = PlaceBlock("Stone", {0, 2, 0}, Vec3(4));
    capped.Crush();
    EXPECT_EQ(capped.SpawnedChunks().size(), 5);
    EXPECT_EQ(CastleBlock::CurrentChunkCount(), 5);

    CastleBlock& exempt = PlaceBlock("Stone", {10, 2, 0}, Vec3(4));
    exempt.dontPurify = true;
    exempt.Crush();
    // The five capped pieces are still there and the exempt block adds its full twelve, 17 in all,
    // although the count already stood at the cap.
    EXPECT_EQ(Rubble().size(), 5 + 12);
}

TEST_F(ChunkTest, OnlyWhatWasCountedIsTakenOffTheCounts) {
    CastleBlock::SetInitialBrickCount(2);
    PlaceBlock("Stone", {0, 2, 0}, Vec3(4)).Crush();
    // The stone's pieces still exist when the count is reset. They vanish later, and must not then
    // be subtracted from a count that no longer includes them, or it would end below zero.
    CastleBlock::ResetChunkCount();
    CastleBlock& post = Place("Post", {10, 2, 0}, {1, 4, 1});
    post.Get<CompositeBlock>()->overrideInitialBrickSetting = true;
    post.Crush();
    EXPECT_EQ(CastleBlock::CurrentChunkCount(), 2);

    ASSERT_TRUE(RunUntil([] { return Rubble().empty(); }));
    EXPECT_EQ(CastleBlock::CurrentChunkCount(), 0);
    EXPECT_EQ(CastleBlock::CurrentInitialBrickCount(), 0);
}

TEST_F(ChunkTest, BurningPostsTilesFallFreeOfItsFire) {
    CastleBlock& post = Place("Post", {0, 3, 0}, {1, 4, 1});
    FireDecorator::SetOnFire(&post, true);
    Run(0.1f);
    ASSERT_TRUE(post.IsOnFire());
    post.Crush();

    // The tiles show up as rubble but not as spawned chunks, and none carries a Chunk component.
    EXPECT_TRUE(post.SpawnedChunks().empty());
    const std::vector<CastleBlock*> tiles = Rubble();
    ASSERT_GE(tiles.size(), 3);
    for (const CastleBlock* tile : tiles) {
        EXPECT_FALSE(tile->IsOnFire());
        EXPECT_FALSE(tile->Get<Chunk>());
    }
}

TEST_F(ChunkTest, TilesOfAWallThatHasStoodAWhileGoSoonAfterItBreaks) {
    CastleBlock& wall = Place("BrickWall", {0, 1, 0}, {3, 2, 1});
    Run(4);
    wall.Body()->SetVelocity({3, 15, 0});
    wall.Crush();
    const std::vector<CastleBlock*> rubble = Rubble();
    // Tiles can disappear during the run below. A Ref can be asked whether its tile is gone, where
    // a raw pointer would dangle.
    const std::vector<Ref<CastleBlock>> tiles(rubble.begin(), rubble.end());
    ASSERT_GE(tiles.size(), 3);

    // Still tumbling, but they have waited to stop since the wall was built.
    Run(1.95f);
    for (const Ref<CastleBlock>& tile : tiles) {
        EXPECT_TRUE(IsGone(tile) || tile->HasFallen());
    }
}

TEST_F(ChunkTest, CompositesFillTheirDivisionsWithASaneNumberOfTiles) {
    // For BrickWall the expected size is the divisions times (2, 1, 1.5): 3.7, 2, 1.2 gives 7.4,
    // 2, 1.8. For the other composites the size equals the divisions. The row with 1e4 divisions
    // checks that the tile count stops at MaxTilesAcross while the wall still reaches its full
    // length of 2e4.
    const struct {
        const char* name;
        Vec3 divisions;
        int tiles;
        Vec3 size;
    } cases[] = {
        {"BrickWall", {3.7f, 2, 1.2f}, 3, {7.4f, 2, 1.8f}},
        {"BrickWall", {0.5f, 1, 2}, 2, {1, 1, 3}},
        {"BrickWall", {1e4f, 1, 1}, CompositeBlock::MaxTilesAcross, {2e4f, 1, 1.5f}},
        {"BrickColumn", {2, 10, 2}, 11, {2, 10, 2}},
        {"BrickColumn", {2, 0.4f, 2}, 2, {2, 0.4f, 2}},
        {"Beam", {7, 0.8f, 3}, 3, {7, 0.8f, 3}},
        {"Post", {1, 4, 2}, 3, {1, 4, 2}},
    };
    for (const auto& [name, divisions, tiles, size] : cases) {
        CastleBlock& block = Place(name, {}, divisions);
        // Rebuilds the tiles of a block that is already placed; old tiles left behind would push
        // the counts below too high.
        block.Get<CompositeBlock>()->HardReset();
        EXPECT_EQ(block.Get<CompositeBlock>()->TileBlocks().size(), tiles) << name;
        EXPECT_EQ(block.Object().FindAll<MeshRenderer>().size(), tiles) << name;
        EXPECT_LT(Distance(block.Body()->WorldBounds().Size(), size), 0.01f) << name;
    }
}

// A quarter turn about z swaps x and y, so 4, 5, 6 becomes 5, 4, 6. At 45 degrees no swap fits,
// and the two affected axes come back as 0 while z is kept.
TEST(BlockSizeFitterTest, OnlyQuarterTurnsCanBeUndone) {
    EXPECT_EQ(BlockSizeFitter::ConvertToIdentityScale({4, 5, 6}, {0, 0, 90}), Vec3(5, 4, 6));
    EXPECT_EQ(BlockSizeFitter::ConvertToIdentityScale({4, 5, 6}, {0, 0, 45}), Vec3(0, 0, 6));
}

// The root is turned and scaled and has a mesh of its own, so the bounds match only if each part's
// own placement is carried into the combined mesh.
TEST_F(ChunkTest, CombinedDecorationDrawsItsPartsInPlaceWithOneMesh) {
    SceneObject& decoration = Build(R"({"position": [4, 2, 0], "rotation": [0, 90, 0], "scale": 2,
        "components": {"MeshRenderer": {"mesh": "Cube"}}, "children": [
        {"name": "Left", "position": [-1, 0, 0], "components": {"MeshRenderer": {"mesh": "Cube"}}},
        {"name": "Top", "position": [0, 1, 0], "scale": [1, 3, 1], "components": {"MeshRenderer": {"mesh": "Cube"}}}]})");
    // Vertices and bounds are gathered before MeshCombiner is added, because afterwards only one
    // renderer is left to measure.
    std::size_t vertices = 0;
    Bounds drawn = decoration.Get<MeshRenderer>()->WorldBounds();
    for (const MeshRenderer* part : decoration.FindAll<MeshRenderer>()) {
        vertices += part->SharedMesh()->Vertices().size();
        drawn.Include(part->WorldBounds());
    }
    decoration.Add<MeshCombiner>();
    Run();

    const std::vector<MeshRenderer*> shown = decoration.FindAll<MeshRenderer>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->SharedMesh()->Vertices().size(), vertices);
    EXPECT_LT(Distance(shown[0]->WorldBounds().min, drawn.min), 0.001f);
    EXPECT_LT(Distance(shown[0]->WorldBounds().max, drawn.max), 0.001f);
}

TEST_F(ChunkTest, ShrunkBlockHalvesAndDropsOutOfTheWorldOnce) {
    CastleBlock& block = PlaceBlock("Wood", {3, 1, 0}, Vec3(2));
    block.ScaleToZero();
    Run(0.25f);
    // This second call comes in the middle of the shrinking. If it started over, the block would
    // not be gone 0.3 seconds later; if it halved the block again, the scale below would be 0.5
    // instead of 1.
    block.ScaleToZero();
    EXPECT_GT(block.Position().y, 0) << "it shrinks in place first";
    Run(0.3f);
    EXPECT_EQ(block.Object().LocalScale(), Vec3(1));
    EXPECT_LT(block.Position().y, -99);
    EXPECT_NEAR(block.Position().x, 3, 0.01f);
}

}  // namespace
}  // namespace pelto
