/*
 * Checks the ground strip under the camera, the meter that judges when a scene is steady, the
 * editing aids and the removal of objects that fall too low. Tests build objects from JSON, move
 * the camera or the object, let a step pass and look at positions or at what still exists. The
 * aids for editing act only when Apply is called.
 */
#include "castle/ground/EditingAids.h"
#include "castle/ground/GroundPlatform.h"
#include "castle/ground/PlatformBounds.h"
#include "castle/ground/SceneVelocity.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/Recycle.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/SceneTest.h"

namespace pelto {

namespace {

class GroundTest : public SceneTest {};

TEST_F(GroundTest, SteadinessIsJudgedOverWindowsOfRealTime) {
    auto& meter = Scene::Create("Meter").Add<SceneVelocity>();
    // Game time stands still, so the windows can close only if the meter goes by real time.
    Clock::SetTimeScale(0);
    Run(0.35f);
    // The meter reads 999 until its first window has closed, which happens between 0.35 and 0.45
    // seconds.
    EXPECT_EQ(meter.AdjustedMaxVelocity(), 999);
    Run(0.1f);
    meter.Log(0.49f);
    EXPECT_TRUE(meter.IsSteady());
    // The limit itself counts as unsteady: 0.49 passes and 0.5 does not. One such reading keeps
    // the meter unsteady for at least 0.9 seconds, and by 1.05 it has cleared.
    meter.Log(0.5f);
    EXPECT_FALSE(meter.IsSteady());
    Run(0.9f);
    EXPECT_FALSE(meter.IsSteady());
    Run(0.15f);
    EXPECT_TRUE(meter.IsSteady());
}

TEST_F(GroundTest, TheStripCoversTheViewWithoutGapsAndReusesItsTiles) {
    SceneObject& camera = Build(R"({"position": [0, 0, -60], "components": {"Camera": {}}})");
    SceneObject& ground = Build(R"({"components": {"GroundPlatform": {}}, "children": [
        {"name": "Wide", "position": [40, 0, 0], "components": {"PlatformBounds": {"halfWidth": 30}}},
        {"name": "Narrow", "components": {"PlatformBounds": {"halfWidth": 10}}}]})");
    ground.Get<GroundPlatform>()->Init();
    EXPECT_EQ(ground.ChildCount(), 4);
    // The camera jumps thousands of units in both directions, so the strip must follow in a single
    // step rather than tile by tile.
    for (const float x : {0.0f, 3000.0f, -2000.0f, 140.0f}) {
        camera.SetPosition({x, 0, -60});
        Run();
        std::vector<PlatformBounds*> tiles = ground.FindAll<PlatformBounds>();
        std::ranges::sort(tiles, {}, [](const PlatformBounds* tile) { return tile->Position().x; });
        float edge = tiles.front()->Position().x - tiles.front()->halfWidth;
        EXPECT_LT(edge, x - 62);
        for (const PlatformBounds* tile : tiles) {
            // Each tile must begin where the previous one ended. The tiles are 60 and 20 wide, so
            // their spacing varies with their order.
            EXPECT_FLOAT_EQ(tile->Position().x - tile->halfWidth, edge);
            edge += 2 * tile->halfWidth;
        }
        EXPECT_GT(edge, x + 62);
        // Without reuse the far jumps would leave tiles behind and the number would grow.
        EXPECT_LE(tiles.size(), 10u);
    }
}

}  // namespace

TEST_F(GroundTest, EditorAidsStandAnObjectOnTheLineAndFreeItsBody) {
    SceneObject& tower = Build(R"({"position": [3, 10, 0], "scale": [2, 4, 2], "components": {
        "MeshRenderer": {"mesh": "Cube"}, "RigidBody": {"constraints": 56}, "ScaleFromGround": {"groundY": 1},
        "RigidbodyConstraintRemover": {}}})");
    tower.Get<ScaleFromGround>()->Apply();
    // A unit cube scaled to 4 high reaches 2 below its centre, so a foot on 1 puts the centre at
    // 3.
    EXPECT_EQ(tower.Position(), Vec3(3, 3, 0)) << "its foot on y = 1";

    tower.Get<ScaleFromGround>()->scaleEnabled = false;
    tower.Get<ScaleFromGround>()->groundY = 7;
    tower.Get<ScaleFromGround>()->Apply();
    // With scaling disabled Apply changes nothing; a ground line of 7 would otherwise lift the
    // centre to 9.
    EXPECT_EQ(tower.Position().y, 3);

    tower.Get<RigidbodyConstraintRemover>()->Apply();
    EXPECT_EQ(tower.Get<RigidBody>()->Constraints(), RigidBodyConstraints::None);
}

TEST_F(GroundTest, WhatFallsBelowTheWorldIsRemoved) {
    const Ref<SceneObject> stone = Build(R"({"position": [0, -11, 0], "components": {"RemoveOnFall": {}}})");
    Run();
    ASSERT_TRUE(stone);
    // The limit lies between -11, where the stone was kept, and -12.5.
    stone->SetPosition({0, -12.5f, 0});
    Run();
    EXPECT_FALSE(stone);

    // Rubble and coins that fly off the edge of the ground go back to their pools, to be thrown again.
    for (const char* name : {"Debris", "CoinParticle"}) {
        const Ref<SceneObject> piece = ObjectPool::Create(Template::Named(name), nullptr, {0, -12.5f, 0}, Quat());
        ASSERT_TRUE(piece) << name;
        Run();
        ASSERT_TRUE(piece) << name;
        EXPECT_TRUE(piece->Get<Recycle>()->IsRecycled()) << name;
        // Getting the same object back proves that the fallen piece returned to its pool and is
        // handed out again.
        EXPECT_EQ(ObjectPool::Create(Template::Named(name), nullptr, {0, 5, 0}, Quat()), piece.Get()) << name;
    }
}

}  // namespace pelto
