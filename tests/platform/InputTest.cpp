/*
 * Feeds raw presses, moves, wheel notches and key strokes to Input and checks what Fingers makes
 * of them. Input given between frames is played out in the frames that follow, so a test runs
 * until Input is idle or steps a frame after each move. The fixture writes the events into one
 * string, in order, and adds up drag and pinch for the tests to compare.
 */
#include "platform/input/Fingers.h"
#include "platform/input/Input.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class InputTest : public SceneTest {
protected:
    InputTest() {
        Fingers::Down().Connect(Owner::Process(), [this](const Finger&) { heard += "down "; });
        // The lifted finger is still listed while Up is told, so a lone finger writes "up/1".
        Fingers::Up().Connect(Owner::Process(),
                              [this](const Finger&) { heard += Concat("up/", Fingers::All().size(), ' '); });
        Fingers::Tapped().Connect(Owner::Process(),
                                  [this](const Finger& finger) { heard += Concat("tap", finger.tapCount, ' '); });
        Fingers::Held().Connect(Owner::Process(), [this](const Finger& finger) {
            // Held comes for each finger, but the deltas cover all of them; counting at the first
            // finger alone keeps a pinch from being added twice.
            if (finger.id == Fingers::All().front().id) {
                dragged += Fingers::DragDelta(Fingers::All());
                spread += Fingers::PinchDelta(Fingers::All());
            }
        });
    }

    std::string heard;
    Vec2 dragged{0};
    float spread = 0;
};

TEST_F(InputTest, UnsteadyDoubleClickWithinOneFrameIsTwoTapsAndNoDrag) {
    for (int click = 0; click < 2; ++click) {
        Input::Press(0, {100, 100});
        // A slip of under 4 units, which must still pass for a tap.
        Input::Move(0, {103, 102});
        Input::Lift(0);
    }
    ASSERT_TRUE(RunUntil(Input::IsIdle, 1));

    EXPECT_EQ(heard, "down up/1 tap1 down up/1 tap2 ");
    EXPECT_EQ(dragged, Vec2(0));
}

TEST_F(InputTest, DragReportsItsWholeLengthAndNoTap) {
    Input::Press(0, {100, 100});
    // Fifty moves of 4 make 200, so the distance covered before the movement counts as a drag must
    // not be lost.
    for (float x = 104; x <= 300; x += 4) {
        Run();
        Input::Move(0, {x, 100});
    }
    Run();
    Input::Lift(0);
    Run();

    EXPECT_EQ(heard, "down up/1 ");
    EXPECT_EQ(dragged, Vec2(200, 0));
}

TEST_F(InputTest, WheelPinchesWithTwoFingersThatLiftTogetherAndNeverTap) {
    Input::Roll(1, {600, 300});
    ASSERT_TRUE(RunUntil(Input::IsIdle, 1));
    const float oneNotch = spread;
    EXPECT_GT(oneNotch, 50);
    EXPECT_EQ(heard, "down down up/2 up/2 ");

    // With the notch already rolled this comes to 1 - 11 = -10 notches. The fingers move against
    // each other, so the drag stays near zero.
    Input::Roll(-11, {600, 300});
    ASSERT_TRUE(RunUntil(Input::IsIdle, 2));
    EXPECT_NEAR(spread, -10 * oneNotch, 1);
    EXPECT_LT(Length(dragged), 0.01f);
}

// Reading only the key's latest state would miss a stroke that begins and ends between two frames.
TEST_F(InputTest, BackKeyStruckBetweenFramesIsHeldForOne) {
    Input::SetBackKey(true);
    Input::SetBackKey(false);
    Run();
    EXPECT_TRUE(Input::IsBackHeld());
    Run();
    EXPECT_FALSE(Input::IsBackHeld());
}

}  // namespace
}  // namespace pelto
