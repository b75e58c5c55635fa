/*
 * Checks three helpers that show a flight without being the shot itself: a trail of dots behind a
 * real projectile, playback of a stored flight, and a decorative shot that repeats. Each test sets
 * up a component, steps the clock and reads positions, scales and active flags. Playback has to
 * end by giving the body back to physics, and the trail has to remove its own dots after Clear.
 */
#include "platform/physics/RigidBody.h"
#include "tests/support/ShootingRangeTest.h"
#include "weapons/guides/ProjectileAnimation.h"
#include "weapons/guides/ProjectilePathDrawer.h"
#include "weapons/guides/ProjectileTimeline.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

using GuidesTest = ShootingRangeTest;

TEST_F(GuidesTest, DotsStopAtTheCastleEndInASplashAndFadeAtTheNextShot) {
    SceneObject& dots = Build(R"({"components": {"ProjectilePathDrawer":
        {"pathDotPrefab": "PathDot", "tapSplashPrefab": "PathSplash", "dotsParent": "."}}})");
    ProjectilePathDrawer& drawer = *dots.Get<ProjectilePathDrawer>();
    drawer.SetTarget(&Throw(CardType::Stone, {-40, 20, 0}, {45, 0, 0}));
    Run(2);

    const std::vector<SceneObject*> points = dots.Children();
    ASSERT_GE(points.size(), 8u);
    EXPECT_NEAR(Distance(points[0]->Position(), points[1]->Position()), 5.5f, 0.5f);
    EXPECT_NEAR(points[0]->LocalScale().x, 0.95f, 0.01f);
    // The last child is the splash, so the last dot is the one before it. Dots shrink along the
    // path from about 0.95 down to minScale.
    EXPECT_FLOAT_EQ(points[points.size() - 2]->LocalScale().x, drawer.minScale);
    EXPECT_LT(points[points.size() - 2]->Position().x, 4);
    EXPECT_GT(points.back()->Position().x, 20);

    drawer.Clear();
    Run(0.6f);
    // Clearing takes the points away over time: after 0.6 seconds just one is gone, and 3 seconds
    // later none is left.
    EXPECT_EQ(dots.ChildCount(), std::ssize(points) - 1);
    Run(3);
    EXPECT_EQ(dots.ChildCount(), 0);
}

TEST_F(GuidesTest, StoredFlightIsPlayedAndThenHandedToPhysics) {
    ProjectileTimeline& timeline = Scene::Create("Tutorial").Add<ProjectileTimeline>();
    timeline.fly_positions = {
        {0, {0, 20, 0}, {}, {}}, {0.02f, {1, 20, 0}, {}, {}}, {0.04f, {2, 20, 0}, {}, {30, 0, 0}}};
    const Projectile& stone = Throw(CardType::Stone, {-9, 9, 0}, Vec3(0));
    timeline.StartAnimation(&stone.Object());

    // Each step shows the next stored position. The last one is held for a further step before the
    // body is released.
    for (const float x : {1.0f, 2.0f, 2.0f}) {
        Run();
        EXPECT_EQ(stone.Position().x, x);
    }
    Run();
    EXPECT_FALSE(stone.Get<RigidBody>()->IsKinematic());
    // The velocity stored with the last position becomes the velocity of the free body.
    EXPECT_EQ(stone.Get<RigidBody>()->Velocity().x, 30);
}

TEST_F(GuidesTest, DecorativeShotArchesAgainAndAgainAndDropsOutOfSightPastTheEdge) {
    SceneObject& edge = Build(R"({"position": [3, 52, 0]})");
    SceneObject& shot = Build(R"({"position": [0, 50, 0], "components": {"ProjectileAnimation": {"tweenType": "Linear",
        "magnitude": 1, "height": 10, "distance": 10, "time": 1, "delay": 0.5}}})");
    shot.Get<ProjectileAnimation>()->edge = &edge;
    Run(0.9f);
    EXPECT_FALSE(shot.IsActive()) << "it waits for twice its delay";

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RunUntil([&] { return shot.IsActive(); }, 1.1f));
        float highest = 0, furthest = 0;
        bool seen = true, dropped = false;
        for (; shot.IsActive(); Run()) {
            const Vec3 at = shot.Position();
            highest = std::max(highest, at.y - 50);
            furthest = std::max(furthest, at.x);
            dropped |= at.y < -400;
            // A frame passes if the shot is left of the edge, above it, or dropped below -400. At
            // x = 4 and y = 50 it would fail, as it would show past the edge.
            seen &= at.x <= 3 || at.y >= 52 || at.y < -400;
        }
        // Height and distance may vary by 5 around the configured 10, and the arc peaks at 0.75 of
        // the height, so between 3.75 and 11.25.
        EXPECT_GE(highest, 0.75f * 5 - 0.1f) << round;
        EXPECT_LE(highest, 0.75f * 15 + 0.1f) << round;
        EXPECT_GE(furthest, 5 - 0.1f) << round;
        EXPECT_LE(furthest, 15 + 0.1f) << round;
        EXPECT_TRUE(seen && dropped) << "right of the edge and below it, it is out of sight";
    }
}

}  // namespace
}  // namespace pelto
