#include "platform/physics/RigidBody.h"
#include "tests/support/ShootingRangeTest.h"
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
    EXPECT_FLOAT_EQ(points[points.size() - 2]->LocalScale().x, drawer.minScale);
    EXPECT_LT(points[points.size() - 2]->Position().x, 4);
    EXPECT_GT(points.back()->Position().x, 20);

    drawer.Clear();
    Run(0.6f);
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

    for (const float x : {1.0f, 2.0f, 2.0f}) {
        Run();
        EXPECT_EQ(stone.Position().x, x);
    }
    Run();
    EXPECT_FALSE(stone.Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(stone.Get<RigidBody>()->Velocity().x, 30);
}

}  // namespace
}  // namespace pelto
