/*
 * Checks ray, sphere and overlap queries, and the shapes colliders build from points or meshes.
 * Expected values follow from the geometry of each shape. Most queries come straight after an
 * object is placed, with no frame between, so they depend on colliders following their transforms
 * at once.
 */
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace pelto {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, FollowsTransformsAtOnce) {
    SceneObject& box = Block({}).Object();
    Run(0.1f);
    box.SetPose({50, 0, 0}, AngleAxis(45, Axis::Forward));
    box.SetLocalScale({10, 1, 1});

    EXPECT_TRUE(Physics::OverlapSphere({}, 2).empty());
    // The box is ten long and tilted by 45 degrees, so (53, 3) lies on its axis, 4.24 from the
    // centre and within the half length of 5. Its mirror image below is as far off the axis,
    // though still inside the bounds, which reach 3.89.
    EXPECT_EQ(Physics::OverlapSphere({53, 3, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({53, -3, 0}, 1).empty()) << "inside its bounds, but not its shape";
    EXPECT_TRUE(Physics::OverlapSphere({50, 0, 0}, 1, LayerMask::Of({5})).empty());

    box.SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({50, 0, 0}, 1).empty());
}

TEST_F(QueryTest, RayAndSphereMeetEachScaledShapeAtItsSurface) {
    // The number is how far the doubled shape reaches towards the ray. The box runs from -0.5 to
    // 2.5 before scaling, so it reaches 1.
    const std::pair<const char*, float> shapes[] = {
        {R"("BoxCollider": {"size": [1, 1, 3], "center": [0, 0, 1]})", 1},
        {R"("SphereCollider": {"radius": 2})", 4},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 11, "direction": 2})", 11},
        {R"("MeshCollider": {"points": [[-1, -1, -3], [1, -1, -3], [0, 1, -3], [0, 0, 5]]})", 6},
    };
    const Ray ray{{0, 0, -100}, Axis::Forward};
    for (const auto& [collider, depth] : shapes) {
        SceneObject& object = Build(std::string(R"({"components": {)") + collider + "}}");
        object.SetLocalScale(2);

        const std::optional<RayHit> hit = Physics::Raycast(ray);
        const std::vector<RayHit> swept = Physics::SphereCast(ray, 1, 200);

        ASSERT_TRUE(hit && swept.size() == 1) << collider;
        EXPECT_NEAR(hit->point.z, -depth, 0.03f) << collider;
        EXPECT_NEAR(hit->normal.z, -1, 0.01f) << collider;
        // The sphere's centre stops one radius before the surface: 100 - 1 - depth.
        EXPECT_NEAR(swept.front().distance, 99 - depth, 0.03f) << collider;
        EXPECT_FALSE(Physics::Raycast(ray, 99 - depth));
        // This ray leans inwards by only 0.1 over the distance and passes beside the widest shape,
        // which reaches 4.
        EXPECT_FALSE(Physics::Raycast({{5, 0, -100}, {-0.001f, 0, 1}}));
        EXPECT_FALSE(Physics::Raycast({{}, Axis::Forward})) << "from inside";
        // Unlike a ray from inside, a sphere that starts in the shape counts as a hit, even over
        // no distance.
        EXPECT_EQ(Physics::SphereCast({}, 0.1f, 0).size(), 1u);
        object.DestroyImmediate();
    }
}

TEST_F(QueryTest, RayTakesTheNearestOfItsLayers) {
    // The farther box is made first, so the order of creation cannot pass for nearness.
    Box({0, 0, 20}, Vec3(1)).SetLayer(2);
    Box({0, 0, 10}, Vec3(1));

    EXPECT_NEAR(Physics::Raycast({})->distance, 9.5f, 0.01f);
    EXPECT_NEAR(Physics::Raycast({}, Physics::Unlimited, LayerMask::Of({2}))->distance, 19.5f, 0.01f);
}

TEST_F(QueryTest, HullHasTheVolumeOfItsPointsAndRestsOnItsBase) {
    Ground();
    SceneObject& roof = Build(R"({"components": {"RigidBody": {}, "MeshCollider": {"points":
        [[-2, 0, -1], [2, 0, -1], [0, 3, -1], [-2, 0, 1], [2, 0, 1], [0, 3, 1], [0, 1, 0]]}}})");
    roof.SetPosition({0, 1, 0});

    EXPECT_TRUE(RunUntil([&] { return roof.Get<RigidBody>()->IsSleeping(); }, 5));

    // The triangle has an area of 4 * 3 / 2 = 6 and is 2 deep. The seventh point lies inside and
    // adds nothing.
    EXPECT_NEAR(roof.Get<Collider>()->LocalVolume(), 12, 0.01f);
    EXPECT_NEAR(roof.Position().y, 0, 0.04f);
}

TEST_F(QueryTest, CollidersTakeTheShapeOfTheDrawnMesh) {
    const Vec3 corners[] = {{1, 0, 0}, {3, 0, 0}, {1, 3, 0}, {1, 0, 4}};
    SceneObject& object = Scene::Create("Wedge");
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(corners);
    object.Add<MeshRenderer>().SetSharedMesh(mesh);

    auto& box = object.Add<BoxCollider>();
    box.FitToMesh();

    EXPECT_EQ(box.WorldBounds().min, Vec3(1, 0, 0));
    EXPECT_EQ(box.WorldBounds().max, Vec3(3, 3, 4));
    // Without points of its own, the collider uses the drawn mesh: a corner with edges 2, 3 and 4,
    // so 2 * 3 * 4 / 6 = 4.
    EXPECT_NEAR(object.Add<MeshCollider>().LocalVolume(), 4, 0.01f);
}

}  // namespace
}  // namespace pelto
