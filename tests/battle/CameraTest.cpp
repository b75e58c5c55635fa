/*
 * Checks how the battle's cameras move, zoom, shake and fit the screen, by building small scenes
 * from JSON and reading the camera's position or size back. One fixture drives a perspective
 * camera along its rail by direct calls; the other mostly sends simulated touches, which take
 * effect over the frames that are run. The expected numbers follow from the fixtures' own bounds
 * and positions, so they change together.
 */
#include "battle/camera/BattleCameraScaler.h"
#include "battle/camera/CameraAdjuster.h"
#include "battle/camera/CameraShaker.h"
#include "battle/camera/CastleCamera.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class BattleCameraTest : public SceneTest {
protected:
    // The members below are initialised before this body runs, and rail is looked up through eye,
    // so eye must stay declared first.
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
    // Beyond the castle's end at x 140 the pull is damped: 5 units asked for move the eye 0.75,
    // with height and depth unchanged.
    rail.Drag(5);
    EXPECT_LT(Distance(eye.Position(), {140.75f, 14, -50}), 0.001f);

    const Vec3 middle = (rail.WeaponPos() + rail.CastlePos()) / 2.0f;
    rail.MoveToX(middle.x);
    EXPECT_LT(Distance(eye.Position(), middle), 0.001f);
}

TEST_F(BattleCameraTest, PinchOutAndBackLeavesTheCameraOnTheViewpointItStoodAt) {
    for (const bool atCastle : {true, false}) {
        SCOPED_TRACE(atCastle);
        // A lambda and not a stored point, because the viewpoint is asked for again after each
        // change of scale.
        const auto viewpoint = [&] { return atCastle ? rail.CastlePos() : rail.WeaponPos(); };
        eye.SetPosition(viewpoint());
        rail.Scale(-0.3f);
        EXPECT_LT(Distance(eye.Position(), viewpoint()), 0.01f);
        rail.Scale(0.3f);
        EXPECT_LT(Distance(eye.Position(), viewpoint()), 0.01f);
    }
}

TEST_F(BattleCameraTest, RailWhoseEndsAreEquallyFarStillRisesToTheCastle) {
    const float far = rail.WeaponPos().z;
    // Giving the castle the launcher's own z puts both ends equally deep, so z cannot tell how far
    // along the rail the eye is. After a drag of one unit the height must still be near 14.
    rail.SetLevelParams(
        {.weaponPosX = 80, .castlePosX = 140, .levelBounds = {{-10, 0, 0}, {10, 30, 0}}, .zoomParams = {{0, 14, far}}});
    ASSERT_EQ(rail.CastlePos().z, rail.WeaponPos().z);
    eye.SetPosition(rail.CastlePos());
    rail.Drag(-1);
    EXPECT_NEAR(eye.Position().y, 14, 0.5f) << "not dropped to the launcher's eye";
}

TEST_F(BattleCameraTest, ZoomingOutStopsWithTheWholePlayfieldInView) {
    rail.Scale(-5);
    rail.UpdateView();
    EXPECT_TRUE(rail.IsAtMaxScale());
    EXPECT_NEAR(eye.Position().x - rail.ViewSize().x / 2, 56, 0.01f);
    EXPECT_NEAR(eye.Position().x + rail.ViewSize().x / 2, 160, 0.01f);

    EXPECT_NEAR(eye.Position().y, 0.8f * 14, 0.01f) << "a little below the castle's eye";

    rail.Scale(0.49f);
    EXPECT_LT(Distance(eye.Position(), rail.DefaultCastlePos()), 1.0f);

    // However low that eye, and however much of the ground the wide view then takes.
    rail.SetLevelParams({.weaponPosX = 80, .castlePosX = 140, .zoomParams = {{0, 4, -50}}});
    rail.Scale(-5);
    EXPECT_NEAR(eye.Position().y, 0.8f * 4, 0.01f);
}

TEST_F(BattleCameraTest, ShakeMovesOnlyThePictureAndDiesAway) {
    const Camera& camera = *eye.Get<Camera>();
    eye.Get<CameraShaker>()->StartCameraShake(2);
    // The offset has to swing past 1 and then past -1, which tells a shake from a lasting shift.
    ASSERT_TRUE(RunUntil([&] { return camera.drawOffset.y > 1; }, 0.2f));
    ASSERT_TRUE(RunUntil([&] { return camera.drawOffset.y < -1; }, 0.2f));
    EXPECT_EQ(eye.Position(), rail.CastlePos());
    Run(0.5f);
    EXPECT_EQ(Length(camera.drawOffset), 0);
}

/// An orthographic camera 10 units high at the origin, free to move within x of -20 to 20 and y of -10 to 10.
class ScaledCameraTest : public SceneTest {
protected:
    SceneObject& eye = Build(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})");
    Camera& camera = *eye.Get<Camera>();
    BattleCameraScaler& scaler = *Build(R"({"children": [{"name": "BL", "position": [-20, -10, 0]},
        {"name": "TR", "position": [20, 10, 0]}], "components": {"BattleCameraScaler": {"bottomLeftPos": "BL",
        "topRightPos": "TR"}}})")
                                      .Get<BattleCameraScaler>();

    // Moves the finger in 25 equal steps with a frame run before each, so that the camera sees a
    // gradual drag. The final ASSERT ends this helper on failure, not the test that called it.
    static void Drag(const Vec2& from, const Vec2& by) {
        Input::Press(0, from);
        for (int step = 1; step <= 25; ++step) {
            Run();
            Input::Move(0, from + by * (static_cast<float>(step) / 25));
        }
        Run();
        Input::Lift(0);
        ASSERT_TRUE(RunUntil(Input::IsIdle, 1));
    }
};

TEST_F(ScaledCameraTest, PinchZoomsNoFurtherThanItsScales) {
    Run();
    // orthographicSize is half the height, so 1.5 takes it from 5 to 3.33. The next pinch would
    // give about 0.83 but stops at 2.5, and the last would give 25 but stops at 5.
    Input::Pinch(1.5f, Screen::Size() / 2.0f);
    ASSERT_TRUE(RunUntil(Input::IsIdle, 1));
    EXPECT_NEAR(camera.orthographicSize, 5 / 1.5f, 0.05f);

    Input::Pinch(4, Screen::Size() / 2.0f);
    ASSERT_TRUE(RunUntil(Input::IsIdle, 1));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.5f) << "twice the default is the most";

    Input::Pinch(0.1f, Screen::Size() / 2.0f);
    ASSERT_TRUE(RunUntil(Input::IsIdle, 1));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5) << "the default is the least";
}

TEST_F(ScaledCameraTest, DragPansAgainstTheFingerAndStopsAtTheEdge) {
    const float unitsPerPixel = 10 / Screen::Size().y;
    Drag(Screen::Size() / 2.0f, {Screen::Size().y / 2, 0});
    EXPECT_LT(eye.Position().x, -4.4f) << "the view follows the finger, less the first half unit";
    EXPECT_GT(eye.Position().x, -Screen::Size().y / 2 * unitsPerPixel - 0.01f);
    EXPECT_EQ(eye.Position().y, 0);

    // Upwards this is 9 units, more than the 5 the view can move before its lower edge meets y
    // -10, so the corner has to stop there.
    Drag({10, 10}, Screen::Size() * 0.9f);
    EXPECT_NEAR(camera.ViewportToWorld({0, 0, 0}).x, -20, 0.01f);
    EXPECT_NEAR(camera.ViewportToWorld({0, 0, 0}).y, -10, 0.01f);

    eye.SetPosition({100, 100, -10});
    scaler.FixCameraPosition(camera);
    EXPECT_NEAR(camera.ViewportToWorld({1, 1, 0}).x, 20, 0.01f);
    EXPECT_NEAR(camera.ViewportToWorld({1, 1, 0}).y, 10, 0.01f);
}

TEST_F(ScaledCameraTest, AdjusterMakesTheNativeHeightFillAnyScreen) {
    const Camera& flat =
        *Build(R"({"components": {"Camera": {"orthographic": true}, "CameraAdjuster": {}}})").Get<Camera>();
    // Half of the 7.68 units shown; a screen 768 pixels high would get 100 pixels per unit.
    EXPECT_FLOAT_EQ(flat.orthographicSize, 3.84f);
    EXPECT_FLOAT_EQ(flat.Get<CameraAdjuster>()->pixelsPerUnit * 7.68f, Screen::Size().y);

    const Camera& deep =
        *Build(R"({"components": {"Camera": {"orthographicSize": 7}, "CameraAdjuster": {}}})").Get<Camera>();
    EXPECT_EQ(deep.orthographicSize, 7) << "a perspective camera is left alone";
}

}  // namespace
}  // namespace pelto
