/*
 * Plays scripted drags and pinches on the map scene and checks where the camera stands during an
 * overshoot and after a second's wait. With the rubber flags off, the same push must leave it at
 * its limit at once.
 */
#include "meta/screens/MapCamera.h"
#include "tests/support/BattleTest.h"

namespace pelto {
namespace {

class MapRigTest : public BattleTest {
protected:
    MapRigTest() { Play("scene scenes/MapRig.json"); }

    // Looked up anew at each call, so no reference outlives a scene.
    static MapCamera& Rig() { return *Scene::Find<MapCamera>(); }
};

TEST_F(MapRigTest, AFlickCoastsOnAndAnOverdragIsDampedAndGlidesBack) {
    Play("drag 0.6 0.5 0.5 0.5 0.2");
    const float released = Rig().Position().x;
    Play("wait 1");
    EXPECT_GT(Rig().Position().x, released + 0.1f);

    const float limit = Rig().XLimits().max;
    Play("drag 0.95 0.5 0.05 0.5 0.5");
    EXPECT_GT(Rig().Position().x, limit + 0.5f);
    // The upper bound shows the damping; the lower one, that the limit gives way.
    EXPECT_LT(Rig().Position().x, limit + 2);
    Play("wait 1");
    EXPECT_NEAR(Rig().Position().x, limit, 0.01f);

    Rig().allowXYRubber = false;
    Play("drag 0.95 0.5 0.05 0.5 0.5");
    EXPECT_NEAR(Rig().Position().x, limit, 0.01f);
}

TEST_F(MapRigTest, ZoomStopsAtTheMapsWidthAndComesBackFromTooNear) {
    // Reads -1 until a zoom has been saved.
    EXPECT_EQ(MapCamera::SavedScale(), -1);
    Play("pinch 0.1\npinch 0.1\npinch 0.1\nwait 1");
    EXPECT_NEAR(Rig().ViewSize().x, Rig().contentSize.x, 0.01f);
    EXPECT_FLOAT_EQ(MapCamera::SavedScale(), Rig().scaleRange.min);

    const float nearest = -Rig().GetDistanceAtScale(Rig().scaleRange.max);
    Rig().SetScale(Rig().scaleRange.max);
    Rig().Scale(1);
    // Scale(1) from the maximum gets only 0.1 past it.
    EXPECT_NEAR(Rig().Position().z, -Rig().GetDistanceAtScale(Rig().scaleRange.max + 0.1f), 0.01f);
    Play("wait 1");
    EXPECT_NEAR(Rig().Position().z, nearest, 0.01f);

    Rig().allowZRubber = false;
    Rig().Scale(1);
    EXPECT_NEAR(Rig().Position().z, nearest, 0.01f);
}

}  // namespace
}  // namespace pelto
