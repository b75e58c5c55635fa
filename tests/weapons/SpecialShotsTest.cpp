/*
 * Covers the shots that do more than strike: the hook that grabs and pulls, the drill that grinds,
 * the bomb and the bombobot with its fuse. Some tests call the load logic directly, while others
 * throw a projectile and wait for its contact or its work to begin. Many run the same situation
 * twice, since pooled projectiles must behave the same on each use and the outcome must depend
 * only on the values that were varied.
 */
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/joints/JointConnection.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/ShootingRangeTest.h"
#include "weapons/hook/HookLoad.h"
#include "weapons/hook/OrbSpawnHook.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

using SpecialShotsTest = ShootingRangeTest;

TEST_F(SpecialShotsTest, HookCountsJoinedMassUpToItsBudgetAndSkipsJointsToTheWorld) {
    std::vector<RigidBody*> chain;
    for (const float mass : {60.0f, 50.0f, 5.0f}) {
        // The mass doubles as the x position, which keeps the blocks apart, so only the
        // connections below link them.
        chain.push_back(PlaceBlock("Stone", {mass, 1, 0}, Vec3(2)).Body());
        chain.back()->SetMass(mass);
    }
    JointConnection::CreateConnection(*chain[0], nullptr, nullptr, nullptr, false, false);
    JointConnection::CreateConnection(*chain[0], chain[1], nullptr, nullptr, false, false);
    JointConnection::CreateConnection(*chain[1], chain[2], nullptr, nullptr, false, false);

    HookLoad load(100);
    load.AddChildrenToHooked(chain[0]->Object());
    load.TearLoose({-10, 0, 0}, {-1, 0, 0});

    // Adding 50 to 60 would pass the budget of 100, so the second block is not counted, yet it is
    // still torn loose. The search ends there: the third block gets no pull, although its mass of
    // 5 would have fitted.
    EXPECT_FLOAT_EQ(load.CountedMass(), 60);
    // Both vectors add up here: -10 and -1 give -11.
    EXPECT_FLOAT_EQ(chain[0]->Velocity().x, -11);
    EXPECT_FLOAT_EQ(chain[1]->Velocity().x, -11);
    EXPECT_FLOAT_EQ(chain[2]->Velocity().x, 0);
}

TEST_F(SpecialShotsTest, HookShareOfItsPullIsLargerTheLighterItsLoad) {
    float x = 0;
    // An upgraded hook is heavier and strikes harder; its grab and its pull stay the same.
    for (const auto& [mass, level] : {std::pair(40.0f, 1), {150.0f, 1}, {40.0f, 5}}) {
        // Has to be set before the throw, so that the hook is thrown at this level.
        Engine::GameState().cards.GetItem(CardType::Hook)->level = level;
        CastleBlock& block = PlaceBlock("Stone", {x, 3, 0}, Vec3(2));
        block.Body()->SetMass(mass);
        block.Body()->SetUseGravity(false);
        const Projectile& hook = Throw(CardType::Hook, {x - 5, 3, 0}, {30, 0, 0});
        const OrbSpawnHook& law = *hook.Get<OrbSpawnHook>();
        // The pull is shared out by mass, and a load lighter than 1 can't get more than the total.
        // The third case repeats a mass of 40 at level 5 and must give the same speed as at level
        // 1.
        const float pull = std::min(law.total_pull_force / mass, law.total_pull_force);

        ASSERT_TRUE(RunUntil([&] { return block.Body()->Velocity().x < -1; }, 3)) << mass << " " << level;
        EXPECT_NEAR(-block.Body()->Velocity().x, pull, pull * 0.05f) << mass << " " << level;
        x += 40;
    }
}

TEST_F(SpecialShotsTest, HookFollowsItsAnchorOnlyWhileThatIsInPlay) {
    SceneObject& anchor = PlaceBlock("Stone", {0, 2, 0}, Vec3(4)).Object();
    const Projectile& hook = Throw(CardType::Hook, {-5, 3, 0}, {30, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return hook.HasWorked(); }, 1));
    const float bite = hook.Position().x;
    anchor.Translate({2, 0, 0});
    Run(0.1f);
    // The hook must move along with the block, 2 units from where it bit.
    EXPECT_NEAR(hook.Position().x, bite + 2, 0.2f);

    // An inactive anchor no longer counts as in play, so its jump of 20 must leave the hook where
    // it was.
    anchor.SetActive(false);
    anchor.Translate({20, 0, 0});
    Run(0.1f);
    EXPECT_NEAR(hook.Position().x, bite + 2, 0.2f);
}

TEST_F(SpecialShotsTest, DrillHeadPaysByMaterialAndIsNeverHealed) {
    struct Case {
        const char* material;
        float blockHP, drillHP;
    };
    Engine::shotsBeenMade = true;
    float x = 0;
    // Wood costs the drill one point for each point of the block, so 20 takes it from 100 to 80.
    // Stone costs 1.5, so 20 takes 30. Metal with 10 points uses up all 100. A block at -5 costs
    // nothing and must not raise the drill above 100.
    for (const auto& [material, blockHP, drillHP] :
         {Case{"Wood", 20, 80}, {"Stone", 20, 70}, {"Metal", 10, 0}, {"Wood", -5, 100}}) {
        // Moves x on before placing the block, so the drill set at x below comes down on this
        // block, whose top is at y = 6.
        const Ref<CastleBlock> block = PlaceBlock(material, {x += 10, 3, 0}, {2, 6, 2});
        block->HP()->hp = blockHP;
        SceneObject& drill = Build(R"({"layer": "BulletLayer", "components":
            {"RigidBody": {}, "SphereCollider": {"isTrigger": true}, "HealthPoints": {"hp": 100}, "Drill": {}}})");
        drill.SetPosition({x, 7, 0});
        const Ref<HealthPoints> hp = drill.Get<HealthPoints>();

        ASSERT_TRUE(RunUntil([&] { return !block; }, 1)) << material;
        // A drill that wore out may be gone, which counts as 0 points.
        EXPECT_FLOAT_EQ(hp ? hp->hp : 0, drillHP) << material;
    }
}

TEST_F(SpecialShotsTest, ReusedDrillGoesExactlyAsFarAsANewOne) {
    std::vector<float> reach;
    for (int use = 0; use < 2; ++use) {
        const Projectile& drill = Throw(CardType::Drill, {0, 1, 0}, {0, -5, 0});
        ASSERT_TRUE(RunUntil([&] { return drill.HasCollided(); }, 1));
        Run(0.2f);
        reach.push_back(drill.Position().x);
        // The first drill has to be back in the pool before the next throw, or the second use
        // would not test a reused one.
        ASSERT_TRUE(RunUntil([&] { return drill.HasBeenDestroyed(); }, 2));
    }
    // It was thrown straight down, so any way along x comes from its own drive after landing.
    EXPECT_GT(reach[0], 1);
    EXPECT_NEAR(reach[1], reach[0], 0.3f);
}

TEST_F(SpecialShotsTest, BombIsSpentByWhateverItMeetsFirst) {
    for (const bool onRubble : {false, true}) {
        SCOPED_TRACE(onRubble ? "on rubble" : "on the castle");
        const float x = onRubble ? 40 : 0;
        // Too strong for the bomb's own weight to break.
        const Ref<CastleBlock> wall = PlaceBlock("Stone", {x, 1, 0}, Vec3(2));
        wall->HP()->SetFullHP(1000);
        Ref<CastleBlock> rubble;
        if (onRubble) {
            rubble = &PlaceBlock("Stone", {x, 4, 0}, Vec3(2));
            rubble->HP()->SetFullHP(1000);
            // Marks the block as debris: not part of the original castle, and on the chunk layer.
            rubble->initialBrick = false;
            rubble->Object().SetLayer(Consts::ChunkLayerId);
        }

        const Projectile& bomb = Throw(CardType::GiantBomb, {x, 9, 0}, {0, -10, 0});
        ASSERT_TRUE(RunUntil([&] { return bomb.HasCollided(); }, 1));
        if (rubble) {
            // Out of the way, so that the bomb comes down on the castle next.
            rubble->Object().DestroyImmediate();
        }
        Run(1);

        // Meeting the castle first destroys the bomb. Meeting rubble first uses up its blast, so
        // it then drops from the rubble's place onto the wall and stays there.
        EXPECT_EQ(bomb.HasBeenDestroyed(), !onRubble);
        if (onRubble) {
            EXPECT_LT(bomb.Position().y, 5) << "it lies on the castle";
            EXPECT_GT(wall->HP()->hp, 990) << "touched, and no blast";
        }
    }
}

TEST_F(SpecialShotsTest, DrillStartsItsMotorWhenItsTeethBiteThoughItsBodyTouchesNothing) {
    // The teeth lead the body and grind every block away before the body can touch it.
    const Ref<CastleBlock> wall = PlaceBlock("Stone", {0, 6, 0}, {1, 12, 3});
    const Projectile& drill = Throw(CardType::Drill, {-8, 6, 0}, {30, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !wall; }, 1));
    EXPECT_TRUE(drill.HasCollided());
    EXPECT_GT(drill.Position().y, 4) << "still on its way through the castle";
}

TEST_F(SpecialShotsTest, BombobotsFuseDoesNotOutliveItsUse) {
    const Projectile& first = Throw(CardType::Bombobot, {0, 1.1f, 0}, {});
    Run(1.5f);
    _weapons->CleanProjectiles();

    const Projectile& second = Throw(CardType::Bombobot, {0, 1.1f, 0}, {});
    // With a different object the first fuse could not reach the second use, and the checks below
    // would prove nothing.
    ASSERT_EQ(&first, &second);
    // The fuse burns for between 1.9 and 2.4 seconds. One left over from the first use, already
    // 1.5 seconds old, would go off within 0.9 seconds here.
    Run(1.9f);
    EXPECT_FALSE(second.HasBeenDestroyed());
    Run(0.5f);
    EXPECT_TRUE(second.HasBeenDestroyed());
}

}  // namespace
}  // namespace pelto
