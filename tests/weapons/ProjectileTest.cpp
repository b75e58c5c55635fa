/*
 * Throws projectiles at floating walls and at a small tower, and checks what the collision does to
 * both sides: broken blocks, speed kept, health lost and hits reported. Walls are held by Ref,
 * because a broken block may leave the scene while the test still asks about it. The last test
 * covers the projectile's own life, from throw to contact to pool and back into play with new
 * state.
 */
#include "battle/rewards/Card.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/EventLog.h"
#include "tests/support/ShootingRangeTest.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

using enum CardType;

// One unit thick along x, the direction of flight. Walls placed 3 apart therefore have gaps of 2
// between them.
constexpr Vec3 WallSize{1, 5, 3};

class ProjectileTest : public ShootingRangeTest {
protected:
    /// A row of walls 3 apart from x = 0, floating so that only the shot can hurt them.
    std::vector<Ref<CastleBlock>> PlaceWalls(std::string_view material, int count) {
        std::vector<Ref<CastleBlock>> walls;
        for (int index = 0; index < count; ++index) {
            walls.push_back(PlaceBlock(material, {3 * index, 20, 0}, WallSize));
            walls.back()->Body()->SetUseGravity(false);
        }
        return walls;
    }

    Projectile& ThrowAtWalls(CardType type, float speed) { return Throw(type, {-5, 20, 0}, {speed, 3, 0}); }

    // A block counts as broken in either state: its object is gone and the Ref is false, or it
    // still exists but is marked as destroyed.
    static bool IsBroken(const Ref<CastleBlock>& block) { return !block || block->HasBeenDestroyed(); }
};

TEST_F(ProjectileTest, FastStonePunchesThroughWoodAndReportsOneDirectHit) {
    const EventLog<Events::DirectHit> hits;
    const auto walls = PlaceWalls("Wood", 2);
    // Kept as a plain pointer because the Ref may be empty once the wall breaks. It is only
    // compared with the reported hit, never followed.
    const CastleBlock* front = walls[0];
    const Projectile& stone = ThrowAtWalls(Stone, 45);

    ASSERT_TRUE(RunUntil([&] { return IsBroken(walls[0]); }, 1));
    EXPECT_GT(stone.Get<RigidBody>()->Velocity().x, 44);
    EXPECT_LT(stone.Get<HealthPoints>()->hp, stone.Get<HealthPoints>()->fullHP);
    ASSERT_TRUE(RunUntil([&] { return IsBroken(walls[1]); }, 1));
    // Two walls broke, but one throw reports a direct hit only for the first.
    ASSERT_EQ(hits.events.size(), 1u);
    EXPECT_EQ(hits.events[0], front);
}

TEST_F(ProjectileTest, MetalStopsAStoneButNotAnArmoredOne) {
    for (const auto& [type, breaks] : {std::pair(Stone, false), std::pair(ArmoredStone, true)}) {
        const Ref<CastleBlock> wall = PlaceWalls("Metal", 1)[0];
        const Projectile& shot = ThrowAtWalls(type, 45);
        ASSERT_TRUE(RunUntil([&] { return shot.HasCollided(); }, 1));
        EXPECT_EQ(IsBroken(wall), breaks);
        EXPECT_EQ(shot.Get<RigidBody>()->Velocity().x > 40, breaks);
        Run(2);
        if (wall) {
            wall->Object().DestroyImmediate();
        }
    }
}

TEST_F(ProjectileTest, DamageIsComparableOnEveryQualityLevel) {
    const auto wearAt = [this](int quality, float speed) {
        Engine::GameState().ui.quality_level = quality;
        const Ref<CastleBlock> wall = PlaceWalls("Stone", 1)[0];
        // With 1000 hit points the wall outlasts the hit, so the points missing afterwards measure
        // the damage in full.
        wall->HP()->SetFullHP(1000);
        const Projectile& stone = ThrowAtWalls(Stone, speed);
        RunUntil([&] { return stone.HasCollided(); }, 1);
        const float wear = 1000 - wall->HP()->hp;
        wall->Object().DestroyImmediate();
        EffectFactory::Destroy(&stone.Object());
        return wear;
    };
    for (const float speed : {15.0f, 45.0f}) {
        // The lowest and the highest level tried may differ by 35 percent at most, at a slow and
        // at a fast speed.
        EXPECT_NEAR(wearAt(0, speed) / wearAt(3, speed), 1, 0.35f) << "at speed " << speed;
    }
}

TEST_F(ProjectileTest, BlockWithNegativeHitPointsDoesNotHealIt) {
    // If the block's remaining points were taken off the stone as they are, subtracting -50 would
    // add 50. The stone has to end up below full health instead.
    PlaceWalls("Wood", 1)[0]->HP()->hp = -50;
    const Projectile& stone = ThrowAtWalls(Stone, 45);
    ASSERT_TRUE(RunUntil([&] { return stone.HasCollided(); }, 1));
    EXPECT_LT(stone.Get<HealthPoints>()->hp, stone.Get<HealthPoints>()->fullHP);
}

TEST_F(ProjectileTest, SquareHitBringsAWoodenTowerDown) {
    Ref<CastleBlock> roof;
    // Builds three storeys, at 0, 5.7 and 11.4. Walls 5 high carry a slab 0.7 thick, so the top
    // slab is centred at 16.75, and the check after settling makes sure that it still stands
    // there.
    for (float floor = 0; floor < 15; floor += 5.7f) {
        PlaceBlock("Wood", {-2.5f, floor + 2.5f, 0}, WallSize);
        PlaceBlock("Wood", {2.5f, floor + 2.5f, 0}, WallSize);
        roof = PlaceBlock("Wood", {0, floor + 5.35f, 0}, {7, 0.7f, 3});
    }
    Run(2);
    ASSERT_GT(roof->Position().y, 16);

    Shoot(1.51f);
    EXPECT_TRUE(RunUntil([&] { return IsBroken(roof) || roof->Position().y < 9; }, 8));
}

TEST_F(ProjectileTest, ReturnsToThePoolAndComesBackFreshAndUpgraded) {
    Projectile& stone = Throw(Stone, {0, 2, 0}, {0, -5, 0});
    const int id = stone.Id();
    const float strength = stone.HitStrength();
    stone.BoostMode();
    ASSERT_TRUE(RunUntil([&] { return stone.HasCollided(); }, 1));
    EXPECT_FALSE(stone.InBoostMode());
    // After contact the stone stays for no more than half its lifetime.
    ASSERT_TRUE(RunUntil([&] { return stone.HasBeenDestroyed(); }, stone.lifetime / 2 + 0.1f));

    // The level is raised while the stone is in the pool, so the extra strength must be picked up
    // when it is thrown again.
    Card::Get(Stone)->State().level = Card::Get(Stone)->Info().maxLevel;
    // The address shows that the object is reused, while the new id sets this throw apart from the
    // last. It starts at y = -4 so that the same throw also tests removal below the world.
    ASSERT_EQ(&Throw(Stone, {0, -4, 40}, {0, -5, 0}), &stone);
    EXPECT_NE(stone.Id(), id);
    EXPECT_FALSE(stone.HasCollided() || stone.HasWorked());
    EXPECT_GT(stone.HitStrength(), strength);
    EXPECT_TRUE(RunUntil([&] { return stone.HasBeenDestroyed(); }, 0.5f)) << "below the world";
}

}  // namespace
}  // namespace pelto
