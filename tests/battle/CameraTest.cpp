#include "battle/camera/CameraShaker.h"
#include "battle/camera/CastleCamera.h"
#include "platform/render/Camera.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class BattleCameraTest : public SceneTest {
protected:
    BattleCameraTest() {
        rail.Init();
        rail.SetLevelParams({.weaponPosX = 80,
                             .castlePosX = 140,
                             .levelBounds = {{-10, 0, 0}, {10, 30, 0}},
                             .zoomParams = {{0, 14, -50}}});
        eye.SetPosition(rail.CastlePos());
    }

    SceneObject& eye = Build(R"({ "components": { "Camera": {}, "CastleCamera": {}, "CameraShaker": {} } })");
    CastleCamera& rail = *eye.Get<CastleCamera>();
};

TEST_F(BattleCameraTest, DragRunsAlongTheRailAndIsDampedBeyondIt) {
    rail.Drag(5);
    EXPECT_LT(Distance(eye.Position(), {140.75f, 14, -50}), 0.001f);

    const Vec3 middle = (rail.WeaponPos() + rail.CastlePos()) / 2.0f;
    rail.MoveToX(middle.x);
    EXPECT_LT(Distance(eye.Position(), middle), 0.001f);
}

TEST_F(BattleCameraTest, ZoomingOutStopsWithTheWholePlayfieldInView) {
    rail.Scale(-5);
    rail.UpdateView();
    EXPECT_TRUE(rail.IsAtMaxScale());
    EXPECT_NEAR(eye.Position().x - rail.ViewSize().x / 2, 56, 0.01f);
    EXPECT_NEAR(eye.Position().x + rail.ViewSize().x / 2, 160, 0.01f);

    rail.Scale(0.49f);
    EXPECT_LT(Distance(eye.Position(), rail.DefaultCastlePos()), 1.0f);
}

TEST_F(BattleCameraTest, ShakeMovesOnlyThePictureAndDiesAway) {
    const Camera& camera = *eye.Get<Camera>();
    eye.Get<CameraShaker>()->StartCameraShake(2);
    ASSERT_TRUE(RunUntil([&] { return camera.drawOffset.y > 1; }, 0.2f));
    ASSERT_TRUE(RunUntil([&] { return camera.drawOffset.y < -1; }, 0.2f));
    EXPECT_EQ(eye.Position(), rail.CastlePos());
    Run(0.5f);
    EXPECT_EQ(Length(camera.drawOffset), 0);
}

}  // namespace
}  // namespace pelto
