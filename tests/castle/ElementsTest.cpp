/*
 * Sets blocks alight, freezes them and electrifies them, and checks how each element spreads,
 * ends, kills and passes to the pieces of a broken block. Tests describe a small castle as text,
 * and Raise returns its blocks sorted by x so that they can be picked by index. Fires are counted
 * and a shock is flagged through static members, which tests watch to see when an element has
 * ended. The Refs in the row turn false once their block is destroyed.
 */
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/chunks/Chunk.h"
#include "castle/elements/ClothFireDecorator.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/elements/FireDecorator.h"
#include "castle/elements/IceDecorator.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"
#include "tests/support/ShootingRangeTest.h"

namespace pelto {
namespace {

class ElementsTest : public LevelTest {
protected:
    /// The blocks, from left to right. A defender stands well to the right of them.
    static std::vector<Ref<CastleBlock>> Raise(const std::string& lines) {
        // The added defender at x=30 sorts to the end of the row, so the blocks a test describes
        // to its left keep the first indices.
        auto blocks = RaiseCastle(lines + "\nDefender x=30").Object().FindAll<CastleBlock>();
        // Set only once the castle is raised, because harm is held back until a shot has been
        // made.
        Engine::shotsBeenMade = true;
        std::ranges::stable_sort(blocks, {}, [](const CastleBlock* block) { return block->Position().x; });
        return {blocks.begin(), blocks.end()};
    }

    static const Material& LookOf(const CastleBlock& block) { return *block.Get<MeshRenderer>()->SharedMaterial(); }
};

TEST_F(ElementsTest, FireCharsSpreadsThroughWoodAndStopsAtStone) {
    // The 2-wide blocks touch, since they stand 2 apart. The last wood block can catch fire only
    // if the fire gets past the stone.
    const auto row = Raise(
        "Block size=2,2,2 wood\nBlock x=2 size=2,2,2 wood\nBlock x=4 size=2,2,2 stone\nBlock x=6 size=2,2,2 wood");
    FireDecorator::SetOnFire(row[0]);
    EXPECT_EQ(FireDecorator::ActiveCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return row[1]->IsOnFire(); }, 2));
    Run(0.9f);
    EXPECT_LT(LookOf(*row[0]).color.r, 0.35f);

    EXPECT_TRUE(RunUntil([] { return FireDecorator::ActiveCount() == 0; }, 5));
    // One more run after the last fire has ended, before asking which blocks are gone.
    Run();
    EXPECT_TRUE(!row[0] && !row[1] && row[2] && row[3]);
}

TEST_F(ElementsTest, FireSetsOffKegsAndCountsBurntFlagsAsDestroyed) {
    const auto things = Raise("BombCrate x=-20\nFlag");
    // Taken before the fire, so the check shows that a burnt flag lowers the count by exactly one.
    const int standing = CastleBlock::CurrentInitialBrickCount();
    ClothFireDecorator::SetOnFire(&things[1]->Object());
    Run(2.2f);
    EXPECT_FALSE(things[1]);
    EXPECT_EQ(CastleBlock::CurrentInitialBrickCount(), standing - 1);

    FireDecorator::SetOnFire(things[0]);
    EXPECT_TRUE(RunUntil([&] { return !things[0]; }, 8));
    EXPECT_TRUE(RunUntil([] { return FireDecorator::ActiveCount() == 0; }, 8));
}

TEST_F(ElementsTest, IceAndFireUndoEachOtherButTheBlockStaysBrittle) {
    CastleBlock* block = Raise("Block size=4,4,4 wood").front();
    FireDecorator::SetOnFire(block, true);
    Run(0.1f);
    IceDecorator::Freeze(block);
    // No step has run since Freeze, so the fire has to end within that call.
    EXPECT_EQ(FireDecorator::ActiveCount(), 0);
    Run(0.1f);
    EXPECT_TRUE(LookOf(*block).Name().starts_with("FrozenWood"));

    FireDecorator::SetOnFire(block);
    EXPECT_TRUE(block->IsOnFire() && !block->IsFrozen());
    // Thawing does not give back the health that freezing took: 0.1 points remain, so almost any
    // hit breaks the block.
    EXPECT_FLOAT_EQ(block->HP()->hp, 0.1f);
}

TEST_F(ElementsTest, IceReachesThePartsOfABlockThatAreHiddenWhenItFreezes) {
    CastleBlock* block = Raise("Block size=2,2,2 wood").front();
    SceneObject& hidden = Build(R"({"active": false, "components": {"MeshRenderer": {}}})", &block->Object());
    // The hidden part is given the block's own material before the freeze, so the same frozen look
    // can be expected of it once it is shown.
    hidden.Get<MeshRenderer>()->SetSharedMaterial(block->Get<MeshRenderer>()->SharedMaterial());
    IceDecorator::Freeze(block);
    Run(0.1f);
    hidden.SetActive(true);
    EXPECT_TRUE(hidden.Get<MeshRenderer>()->SharedMaterial()->Name().starts_with("FrozenWood"));
}

TEST_F(ElementsTest, PiecesInheritTheElementAndGoBackToThePoolWithoutIt) {
    const auto blocks = Raise("Block size=3,3,3 wood\nBlock x=12 size=3,3,3 wood");
    FireDecorator::SetOnFire(blocks[0]);
    IceDecorator::Freeze(blocks[1]);
    Run(0.1f);
    PhysicsUtils::CrushBlock(blocks[0]);
    PhysicsUtils::CrushBlock(blocks[1]);
    // These Refs outlive the pieces' time in play. Pooled pieces are put away and not destroyed,
    // so the checks further down can still look at them.
    const Ref<CastleBlock> ember = blocks[0]->SpawnedChunks().front()->Get<CastleBlock>();
    const Ref<CastleBlock> shard = blocks[1]->SpawnedChunks().front()->Get<CastleBlock>();
    EXPECT_TRUE(ember->IsOnFire() && shard->IsFrozen());

    ASSERT_TRUE(RunUntil([] { return CastleBlock::CurrentChunkCount() == 0; }));
    EXPECT_EQ(FireDecorator::ActiveCount(), 0);
    for (const CastleBlock* piece : {ember.Get(), shard.Get()}) {
        EXPECT_FALSE(piece->IsOnFire() || piece->IsFrozen() || LookOf(*piece).Name().starts_with("Frozen"));
        EXPECT_GT(LookOf(*piece).color.r, 0.5f);
        // A second collider here would be a leftover that the next user of the pooled piece would
        // inherit.
        EXPECT_EQ(piece->Object().GetAll<Collider>().size(), 1);
    }
}

TEST_F(ElementsTest, ReplayedCastleBurnsOnlyOnceThePlayersBattleIsUnderWay) {
    CastleBlock* block = Raise("Block size=2,2,2 wood").front();
    block->kinematic = true;
    struct Case {
        bool shotsMade, stabilizing, burns;
    };
    // A kinematic block burns only when both conditions hold: a shot has been made and the castle
    // is no longer settling.
    for (const auto [shotsMade, stabilizing, burns] :
         {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        Engine::shotsBeenMade = shotsMade;
        Engine::stabilizing = stabilizing;
        EXPECT_EQ(block->CanBurn(), burns) << shotsMade << stabilizing;
    }
    // The flag is static and would otherwise keep its value after the loop.
    Engine::stabilizing = false;
}

TEST_F(ElementsTest, IceStopsAMotor) {
    CastleBlock* wheel = Raise("Block y=6 size=4,1,1 hinge=world motor=90 loose").front();
    Run(1);
    // Shows that the motor really turns the block, without which the check after freezing would
    // prove nothing.
    ASSERT_GT(Length(wheel->Body()->AngularVelocity()), 1);
    IceDecorator::Freeze(wheel);
    Run(1);
    EXPECT_LT(Length(wheel->Body()->AngularVelocity()), 0.1f);
}

TEST_F(ElementsTest, ShockEndsOnTimeWithoutItsRootAndSparesTheInsulated) {
    // Sorted by x, the row is: metal, metal, the defender on it at 4.5, wood, the defender on that
    // at 8.5, and the added one at 30. So row[2] stands on metal and row[4] on wood.
    const auto row = Raise(
        "Block size=4,1,3 metal\nBlock x=4 size=4,1,3 metal : Defender x=0.5\nBlock x=8 size=4,1,3 wood : Defender "
        "x=0.5");
    row[0]->Object().Add<ElectricSpread>();
    Run(1);
    row[0]->DestroyBlock();
    // The shock is still active at 2.4 seconds and over at 2.6, although its first block was
    // destroyed at 1. The defender on metal dies only when it ends.
    Run(1.4f);
    EXPECT_TRUE(ElectricSpread::Active() && row[2]);
    Run(0.2f);
    EXPECT_FALSE(ElectricSpread::Active() || row[2]);
    EXPECT_TRUE(row[1] && row[4]);
}

TEST_F(ElementsTest, ShockPulsesOverABeamsFacesAndAroundADefendersBox) {
    const auto row = Raise("Block size=4,1,3 metal : Defender x=0.5");
    ShowEffectsAsInABattle();
    row[0]->Object().Add<ElectricSpread>();
    Run(0.5f);
    const ParticleSystem* beam = row[0]->Object().Find<ParticleSystem>();
    const ParticleSystem* defender = row[1]->Object().Find<ParticleSystem>();
    ASSERT_TRUE(beam && defender);

    EXPECT_EQ(beam->shape, ParticleShape::Mesh);
    EXPECT_EQ(beam->shapeScale, Vec3(1.25f));
    // Starts are sampled many times, since a single one could fall in the right range by chance.
    // The largest coordinate tells how far out a start lies; one inside the cube would give 0.5 or
    // less.
    for (int n = 0; n < 50; ++n) {
        const Vec3 start = beam->PickStart().origin;
        // The block's mesh is a bevelled unit cube: every start lies a quarter off its surface.
        const float reach = std::max({std::abs(start.x), std::abs(start.y), std::abs(start.z)});
        EXPECT_TRUE(reach > 0.6f && reach < 0.8f) << reach;
    }
    EXPECT_EQ(defender->shape, ParticleShape::BoxShell);
    EXPECT_EQ(defender->shapeScale, row[1]->Object().Find<BoxCollider>()->Size() + 0.25f);
}

TEST_F(ElementsTest, NewShockEndsTheOldOneAndRunsItsFullTime) {
    const auto row = Raise("Block size=4,1,3 metal : Defender x=0.5");
    row[0]->Object().Add<ElectricSpread>();
    Run(1);
    // The second shock ends the first, which kills the defender at once instead of after its full
    // time. At the last check the new shock is 2.3 seconds old, so it has not inherited the first
    // one's earlier start.
    row[0]->Object().Add<ElectricSpread>();
    Run(0.1f);
    EXPECT_FALSE(row[1]);
    Run(2.2f);
    EXPECT_TRUE(ElectricSpread::Active());
}

}  // namespace
}  // namespace pelto
