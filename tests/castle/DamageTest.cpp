/*
 * Harms blocks, defenders, props, flags and bombs by blasts, falls, contacts, fuses and black
 * holes, then checks hit points, destruction, score and statistics. A typical test places its
 * objects, applies the harm, steps the simulation and asks whether a Ref is gone or how much
 * health is left. The static flags shotsBeenMade and stabilizing on Engine decide whether harm
 * counts at all, so a test that changes them alters everything it does afterwards.
 */
#include "castle/blocks/BombBlockCombined.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/forces/PhysicsShockwave.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/units/Flag.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/BlockTest.h"

namespace pelto {
namespace {

using DamageTest = BlockTest;

// Passes a force of 0, so a blast made here is meant to hurt blocks without throwing them.
void Blast(const Vec3& center, float radius, float damage) {
    PhysicsUtils::EmulateExplosion(center, radius, damage, 0, PhysicsUtils::CastleAndChunks(), nullptr, true);
}

TEST_F(DamageTest, NothingBreaksBeforeTheFirstShotOrWhileTheCastleSettles) {
    const Ref<CastleBlock> pane = PlaceBlock("Glass", {0, 2, 0}, {1, 4, 1});

    // Each gate is tried on its own: first no shot has been made, then a shot has been made but
    // the castle is still settling. Either one must leave the pane at full health.
    Engine::shotsBeenMade = false;
    Blast({}, 10, 500);
    Engine::shotsBeenMade = Engine::stabilizing = true;
    Blast({}, 10, 500);
    EXPECT_EQ(pane->HP()->hp, pane->HP()->fullHP);

    Engine::stabilizing = false;
    // Damage exactly equal to the remaining health is enough to destroy.
    pane->TakeDamage(pane->HP()->hp);
    EXPECT_TRUE(IsGone(pane));
}

TEST_F(DamageTest, MaterialsSurviveDifferentFalls) {
    // Heights are drops in units. The blocks are 2 high, so a centre at 1 + drop puts the
    // underside that far above y = 0: wood starts at 2.5 to survive and at 5 to break. A breaksAt
    // of 0 marks a material that is not expected to break, and its second block starts with no
    // drop.
    const struct {
        const char* material;
        float survives, breaksAt;
    } cases[] = {{"Glass", 0.1f, 1}, {"Wood", 1.5f, 4}, {"Stone", 4, 9}, {"Metal", 40, 0}};
    float x = 0;
    for (const auto& [material, survives, breaksAt] : cases) {
        const Ref<CastleBlock> low = PlaceBlock(material, {x += 20, 1 + survives, 0}, {3, 2, 3});
        const Ref<CastleBlock> high = PlaceBlock(material, {x += 20, 1 + breaksAt, 0}, {3, 2, 3});
        Run(3);
        EXPECT_FALSE(IsGone(low)) << material;
        EXPECT_EQ(IsGone(high), breaksAt > 0) << material;
    }
}

TEST_F(DamageTest, OnlyALoadBearingBlockFeelsASlowContact) {
    // At a height of 4 and a centre of 2.07, both blocks start just 0.07 above y = 0, so they land
    // slowly. Only loadBearing differs between them.
    CastleBlock& plain = PlaceBlock("Wood", {0, 2.07f, 0}, Vec3(4));
    CastleBlock& bearing = PlaceBlock("Wood", {10, 2.07f, 0}, Vec3(4));
    bearing.loadBearing = true;
    Run(0.5f);

    EXPECT_EQ(plain.HP()->hp, plain.HP()->fullHP);
    EXPECT_LT(bearing.HP()->hp, bearing.HP()->fullHP);
}

TEST_F(DamageTest, BlastDamageFallsOffFromTheNearestPoint) {
    const std::pair<float, float> cases[] = {{0, 499}, {5, 477.6f}, {9, 231.4f}, {10.1f, 0}};
    for (const auto& [distance, damage] : cases) {
        // The block is 2 wide, so with its centre at distance + 1 its nearest face lies exactly at
        // distance from the blast. At 10.1 that face is outside the radius of 10 and the damage is
        // 0, while at 5 it is still 477.6 of 500.
        CastleBlock& block = PlaceBlock("Metal", {distance + 1, 1, 0}, Vec3(2));
        // With 1000 points the block outlives a blast of 500, and the damage can be read as the
        // points lost. Earlier blocks stay in the scene, but only the new one is read.
        block.HP()->SetFullHP(1000);
        Blast({0, 1, 0}, 10, 500);
        EXPECT_NEAR(1000 - block.HP()->hp, damage, 0.1f) << distance;
    }
}

TEST_F(DamageTest, BlastThrowsFreshPiecesAwayAtASpeedThatTheEyeCanFollow) {
    PlaceBlock("Wood", {3, 10, 0}, {1, 5, 3});
    PlaceBlock("Stone", {-4, 10, 0}, {2, 2, 2});
    // One blast both breaks the blocks and has to throw the pieces that this breaking creates.
    PhysicsUtils::EmulateExplosion({0, 10, 0}, 20, 50, 4000, PhysicsUtils::CastleAndChunks(), nullptr, true);
    Run(0.06f);

    ASSERT_GT(Rubble().size(), 4);
    for (const CastleBlock* piece : Rubble()) {
        EXPECT_GT(Length(piece->Body()->Velocity()), 5);
        EXPECT_LT(Length(piece->Body()->Velocity()), 30);
    }
}

TEST_F(DamageTest, BlockWithoutAMaterialIsLeftAlone) {
    // The capture has to exist before the block is built and initialised, so that the message is
    // caught.
    const Log::Capture log;
    CastleBlock& block = *Build(R"({"extends": "Block", "position": [0, 9, 0],
                                    "components": {"FragileBlockCombined": {"info": null}}})")
                              .Get<CastleBlock>();
    block.Init();
    Run(2);
    Blast({}, 10, 500);

    EXPECT_TRUE(log.Contains("NULL INFO!"));
    EXPECT_FALSE(block.HasBeenDestroyed());
}

TEST_F(DamageTest, DefenderDiesOfAFallingBlockOrATumbleButNotOfANudge) {
    // The victims stand 10 apart so that each meets one mishap: a sliding block, a small falling
    // cube, a wide falling slab, a drop of 3, and for the knight a drop of 1.8. The 1.5 is the
    // height at which they stand.
    const Ref<CastleBlock> nudged = Place("Defender", {0, 1.5f, 0});
    const Ref<CastleBlock> chipped = Place("Defender", {10, 1.5f, 0});
    const Ref<CastleBlock> buried = Place("Defender", {20, 1.5f, 0});
    const Ref<CastleBlock> dropped = Place("Defender", {30, 1.5f + 3, 0});
    const Ref<CastleBlock> knight = Place("DefenderKnight", {40, 1.5f + 1.8f, 0});
    PlaceBlock("Wood", {-2, 1, 0}, Vec3(2)).Body()->SetVelocity({4, 0, 0});
    PlaceBlock("Wood", {10, 6, 0}, Vec3(0.8f));
    PlaceBlock("Wood", {20, 4.6f, 0}, {6, 0.8f, 3});
    Run(3);

    EXPECT_FALSE(IsGone(nudged));
    EXPECT_FALSE(IsGone(chipped));
    EXPECT_FALSE(IsGone(knight));
    EXPECT_TRUE(IsGone(buried));
    EXPECT_TRUE(IsGone(dropped));
}

TEST_F(DamageTest, DefenderIsKilledOnceAndHisTombstoneCrumblesAway) {
    ShowEffectsAsInABattle();
    CastleBlock& defender = Place("Defender", {0, 1.5f, 0});
    defender.Crush();
    // The defender is already crushed here; a second call must not count another kill or score.
    defender.DestroyBlock();
    Run(5.5f);

    EXPECT_EQ(_kills, 1);
    EXPECT_EQ(_score, 1000);
    // The one piece of rubble is the tombstone, still there after 5.5 seconds and cleared some
    // time later.
    EXPECT_EQ(Rubble().size(), 1);
    EXPECT_TRUE(RunUntil([] { return Rubble().empty(); }));
    EXPECT_EQ(CastleBlock::CurrentChunkCount(), 0);
}

TEST_F(DamageTest, ReplayedDefenderGoesWithoutScoreKillOrTombstone) {
    CastleBlock& defender = Place("Defender", {0, 1.5f, 20});
    // The kinematic flag is what marks the defender as replayed: he is destroyed, but nothing is
    // credited.
    defender.kinematic = true;
    defender.CrushWithForce(1, 4, {});

    EXPECT_TRUE(defender.HasBeenDestroyed());
    EXPECT_EQ(_kills + _score + Rubble().size(), 0);
}

TEST_F(DamageTest, PropsAreCountedByKind) {
    for (const char* name : {"Sheep", "Chest", "Barrel", "Block"}) {
        Place(name, {0, 1, 0}).Crush();
    }
    const DataGameStats& stats = Engine::GameState().stats;
    // The counters overlap. All four objects count as blocks, all but the plain Block as props,
    // and the sheep and the chest also in counters of their own.
    EXPECT_EQ(stats.blocksCrushedRaw, 4);
    EXPECT_EQ(stats.propsCrushedRaw, 3);
    EXPECT_EQ(stats.sheepKilledRaw, 1);
    EXPECT_EQ(stats.chestsCrushedRaw, 1);
    EXPECT_EQ(_score, 900);
}

TEST_F(DamageTest, FlagIsLostWhenCarriedOffButNotAtOnce) {
    const Ref<CastleBlock> pole = Place("Flag", {0, 2, 0});
    pole->Get<Flag>()->Init();
    pole->Object().Translate({3.1f, 0, 0});
    // The loss takes effect between 1.8 and 2.3 seconds after the flag was moved.
    Run(1.8f);
    EXPECT_FALSE(IsGone(pole));

    Run(0.5f);
    EXPECT_TRUE(IsGone(pole));
    EXPECT_EQ(_score, 200);
}

TEST_F(DamageTest, BombLightsItsNeighbourAndTheBattleWaitsForBoth) {
    const Ref<CastleBlock> first = Place("BombCrate", {0, 1, 0}, Vec3(2));
    const Ref<CastleBlock> second = Place("BombCrate", {6, 1, 0}, Vec3(2));
    first->TakeDamage(100);
    // The second hit lands on a bomb that is already lit. It must neither count as another active
    // bomb nor restart the fuse, which burns for between 0.9 and 1.2 seconds.
    first->TakeDamage(100);
    Run(0.9f);
    EXPECT_FALSE(IsGone(first));
    EXPECT_EQ(BombBlockCombined::ActiveCount(), 1);

    Run(0.3f);
    EXPECT_TRUE(IsGone(first));
    // The first explosion lights the second crate instead of destroying it at once, so a bomb
    // stays active until that fuse has burnt too.
    EXPECT_FALSE(IsGone(second));
    EXPECT_TRUE(BombBlockCombined::BombIsActive());

    Run(1);
    EXPECT_TRUE(IsGone(second));
    EXPECT_FALSE(BombBlockCombined::BombIsActive());
    EXPECT_EQ(Engine::GameState().stats.bombsDetonatedRaw, 2);
}

TEST_F(DamageTest, LitBombIsNeverWaitedForInVain) {
    // Each mishap strikes a bomb that is already lit, and the active count must still return to 0.
    // The last one leaves Engine::stabilizing set and the loop does not clear it, so a mishap
    // added after it would start in that state.
    const std::function<void(CastleBlock&)> mishaps[] = {
        [](CastleBlock& bomb) { bomb.Object().Destroy(); },
        [](CastleBlock& bomb) { bomb.Object().SetActive(false); },
        [](CastleBlock& bomb) {
            bomb.Object().SetPosition({0, -50, 0});
        },
        [](CastleBlock&) { Engine::stabilizing = true; },
    };
    for (const auto& mishap : mishaps) {
        CastleBlock& bomb = Place("BombCrate", {0, 1, 0}, Vec3(2));
        bomb.Crush();
        ASSERT_TRUE(BombBlockCombined::BombIsActive());
        mishap(bomb);
        Run(1.2f);
        EXPECT_EQ(BombBlockCombined::ActiveCount(), 0);
    }
}

TEST_F(DamageTest, ChunkThrownPreciselyReachesTheCamera) {
    const Vec3 eye = Build(R"({"position": [0, 12, -50], "components": {"Camera": {}}})").Position();
    CastleBlock& chunk = PlaceBlock("Wood", {5, 6, 0}, Vec3(1));
    PhysicsUtils::ThrowRigidbodyAtCamera(*chunk.Body(), eye, true, 1);

    ASSERT_TRUE(RunUntil([&] { return chunk.Position().z <= eye.z; }, 2));
    // The chunk is checked at the first step that finds it at or past the camera's plane, so the
    // 1.5 also covers what it travels within that step.
    EXPECT_LT(Distance(chunk.Position(), eye), 1.5f);
}

TEST_F(DamageTest, BlackHoleDrawsABlockInAndSwallowsIt) {
    const char* holes[] = {
        R"("BlackHolePuller": {"mask": ["CastleLayer"], "pullRadius": 20, "pullForce": 6000})",
        R"("BlackHoleForceCurves": {"ForceRadius": 20, "ForceMultiplier": -200, "IsLoop": true})",
    };
    for (const char* kind : holes) {
        const Ref<CastleBlock> block = PlaceBlock("Wood", {6, 1, 0}, Vec3(2));
        SceneObject& hole = Build(
            Concat(R"({"position": [0, 1, 0], "components": {"SphereCollider": {"isTrigger": true}, )", kind, "}}"));
        EXPECT_TRUE(RunUntil([&] { return IsGone(block); }, 3)) << kind;
        // The block is swallowed whole, without breaking into pieces.
        EXPECT_TRUE(Rubble().empty());
        // Removed at once, so that this hole cannot pull on the next round's block.
        hole.DestroyImmediate();
    }
}

TEST_F(DamageTest, HitBlastsOnceWhereItAppearsAndAShockwaveOnlyPushes) {
    // The near block's closest face is 1 unit from the hit and the far block's is 11, well outside
    // its reach. Their 1000 points let them survive, so that health and speed can be compared
    // afterwards.
    CastleBlock& near = PlaceBlock("Metal", {2, 1, 0}, Vec3(2));
    CastleBlock& far = PlaceBlock("Metal", {12, 1, 0}, Vec3(2));
    for (CastleBlock* block : {&near, &far}) {
        block->HP()->SetFullHP(1000);
    }
    Build(R"({"position": [0, 1, 0], "components": {"PhysicsHit": {}}})");
    Run();
    const float afterHit = near.HP()->hp;
    EXPECT_LT(afterHit, 800);
    EXPECT_GT(near.Body()->Velocity().x, 0);
    EXPECT_EQ(far.HP()->hp, 1000) << "it reaches 5 units";
    Run(0.5f);
    EXPECT_EQ(near.HP()->hp, afterHit) << "it blasts only as it starts";

    // Cleared so that any speed measured below comes from the shockwave and not from the hit.
    near.Body()->SetVelocity(Vec3(0));
    PhysicsShockwave& wave =
        *Build(R"({"position": [0, 1, 0], "components": {"PhysicsShockwave": {}}})").Get<PhysicsShockwave>();
    Run();
    EXPECT_LT(Length(near.Body()->Velocity()), 0.5f) << "it waits to be spawned";
    wave.Spawned(wave.Object());
    Run();
    EXPECT_GT(near.Body()->Velocity().x, 1);
    EXPECT_EQ(near.HP()->hp, afterHit);

    near.Body()->SetVelocity(Vec3(0));
    Build(R"({"position": [0, 1, 0], "components": {"PhysicsShockwave": {"startOnStart": true}}})");
    Run();
    EXPECT_GT(near.Body()->Velocity().x, 1);
}

}  // namespace
}  // namespace pelto
