/*
 * Checks interface tweens and measuring helpers by building small scenes from JSON, starting an
 * effect, running the clock for a stated time and reading the alpha, position, scale, sprite or
 * bounds that result. Several tests share the fixture's panel, and the others build objects of
 * their own. Order matters in the timed tests: Run moves time forward, so each expectation samples
 * one moment, either partway through an effect or past its end. Durations are chosen so that a
 * tween wrongly restarted, stopped or left running gives a clearly different number.
 */
#include "core/interface/EmissionColorTweener.h"
#include "core/interface/GraphicUtils.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/RectTransformUtils.h"
#include "core/interface/TMProGUIColorTweener.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/interface/UIUtils.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class InterfaceAnimationTest : public SceneTest {
protected:
    // The name is a path below the panel. Nothing is checked for null, so the object must exist
    // and carry a tinted component.
    float AlphaOf(std::string_view name) { return panel.At(name)->Get<ITinted>()->Alpha(); }

    // The fixture is made anew for each test, so changes to the panel do not carry over. Icon lies
    // 200 units to the side of a button only 90 wide, which the point and rectangle tests rely on.
    SceneObject& panel = Build(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Shade", "components": {"Image": {"blocksTouches": false}, "ImageTweenParams": {}}},
        {"name": "Kept", "tag": "SkipFromAlphaTween", "components": {"Label": {}, "TMProGUIColorTweener": {}}},
        {"name": "Button", "components": {"UiRect": {"anchor": "left", "size": [90, 90]}, "Button": {}, "Image": {}, "Label": {}},
         "children": [{"name": "Icon", "components": {"UiRect": {"position": [200, 0], "size": [50, 50]}, "Image": {}}}]}]})");
};

TEST_F(InterfaceAnimationTest, FadeHonoursTargetsAndTheSkipTagAndStopsMoves) {
    UiRect& button = *panel.At("Button")->Get<UiRect>();
    // This move is still under way when the fade starts. A y of 0 at the end shows that the fade
    // stopped it.
    UiTween::MoveY(button, 100, 1);

    // One call ends at two alphas: Button reaches the 0.8 passed here, while Shade, which carries
    // ImageTweenParams, ends at 0.5.
    UIUtils::TweenAlpha(panel, 0, 0.8f, 0.5f, {.tween_to_target_alpha = true});
    Run(0.6f);

    EXPECT_FLOAT_EQ(AlphaOf("Shade"), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf("Button"), 0.8f);
    EXPECT_EQ(AlphaOf("Kept"), 1);
    EXPECT_EQ(button.AnchoredPosition().y, 0);
}

TEST_F(InterfaceAnimationTest, HidingDeactivatesOnGameTimeUnlessShownAgain) {
    Clock::SetTimeScale(0.5f);
    // The fade uses real time and the deactivation game time. Delay and duration add up to 0.75 s,
    // so the alpha is 0 after 0.75 real seconds, but at half speed the panel stays active until
    // 1.5. Hence it is active at 1.4 and inactive at 1.6.
    UIUtils::TweenShowUI(panel, false, 0.5f, {.use_unscaled_time = true, .delay = 0.25f});
    Run(1.4f);
    EXPECT_EQ(AlphaOf("Button"), 0);
    EXPECT_TRUE(panel.IsActive());
    Run(0.2f);
    EXPECT_FALSE(panel.IsActive());

    UIUtils::TweenShowUI(panel, false, 0.2f);
    // Showing must cancel the deactivation still pending from the line before. Otherwise the panel
    // would go inactive within the second that follows.
    UIUtils::TweenShowUI(panel, true, 0.2f);
    Run(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(AlphaOf("Button"), 1);
}

TEST_F(InterfaceAnimationTest, SearchUnderAPointGoesOnlyWhereItIsAsked) {
    using enum UIUtils::ElementSearchType;
    // This point is on the icon but outside the button's own rectangle. InParents therefore climbs
    // from the icon to the button, while OnObject looks only at the icon and finds none.
    const Vec2 icon(panel.At("Button/Icon")->Position());

    EXPECT_EQ(UIUtils::GetElementUnderPoint<Button>(icon, InParents), panel.Find<Button>());
    EXPECT_EQ(UIUtils::GetElementUnderPoint<Button>(icon, OnObject), nullptr);
}

TEST_F(InterfaceAnimationTest, SwitchingPutsOneRectangleOverAnother) {
    UiRect& button = *panel.At("Button")->Get<UiRect>();
    const Vec2 offset = RectTransformUtils::SwitchToRectTransform(*panel.At("Button/Icon")->Get<UiRect>(), button);

    EXPECT_LT(Length(offset - Vec2(200, 0)), 0.01f);
}

TEST_F(InterfaceAnimationTest, ColorTweenIsNotRestartedForTheSameColorButIsAfterAFade) {
    TMProGUIColorTweener& tweener = *panel.Find<TMProGUIColorTweener>();
    tweener.TweenToColor(Color::Black(), 1);
    Run(0.5f);
    // A restart here would leave red near 0.5, since 100 seconds hardly move it. With the first
    // tween kept, 0.75 of its one second has passed and red is 0.25.
    tweener.TweenToColor(Color::Black(), 100);
    Run(0.25f);
    EXPECT_NEAR(tweener.Text()->color.r, 0.25f, 0.03f);

    // The label carries the skip tag, so the fade reaches it only with ignore_skip_tag. The fade
    // ends the color tween, and the same black must then start a new one: the old tween, had it
    // gone on, would still be at 0.05 after the next 0.2 s.
    UIUtils::TweenAlpha(panel, 1, 0, {.ignore_skip_tag = true});
    tweener.TweenToColor(Color::Black(), 0.1f);
    Run(0.2f);
    EXPECT_EQ(tweener.Text()->color.r, 0);
}

TEST_F(InterfaceAnimationTest, TwoFingersLeaveAShrinkerAtItsRestingScale) {
    const SceneObject& hand = Build(R"({"scale": 2, "components": {"TapShrink": {"target": "."}}})");
    // The second finger comes down when the scale is already 0.9. Were the resting scale taken
    // again then, lifting both fingers would leave the hand at 0.9 instead of 2.
    for (const int finger : {0, 1}) {
        Input::Press(finger, {0, 0});
        Run(0.2f);
    }
    EXPECT_EQ(hand.LocalScale(), Vec3(0.9f));

    Input::Lift(0);
    Input::Lift(1);
    Run(0.2f);
    EXPECT_EQ(hand.LocalScale(), Vec3(2));
}

TEST_F(InterfaceAnimationTest, ALessonsTappingHandPressesDownWithThePlayersFinger) {
    const SceneObject& hand = *Scene::Instantiate(Template::Named("TappingHandTutorial"));
    Input::Press(0, {0, 0});
    Run(0.2f);
    EXPECT_EQ(hand.LocalScale(), Vec3(0.9f));
    Input::Lift(0);
    Run(0.2f);
    EXPECT_EQ(hand.LocalScale(), Vec3(1));
}

TEST_F(InterfaceAnimationTest, HighlighterIsActiveOnlyWhileItBlinksEvenWhenPaused) {
    ImageHighlighter& glow =
        *Build(R"({"active": false, "components": {"Image": {}, "ImageHighlighter": {}}})").Get<ImageHighlighter>();
    // With game time stopped, the blink can only advance on real time.
    Clock::SetTimeScale(0);
    glow.Blink();
    Run(0.1f);
    EXPECT_NEAR(glow.Icon()->Alpha(), glow.maxAlpha, 0.04f);

    // A new blink starts from alpha 0 even though the previous one was near its peak. Three blinks
    // of 0.2 s last 0.6 s, so the object is still active at 0.55 and inactive at 0.65.
    glow.Blink(3);
    EXPECT_EQ(glow.Icon()->Alpha(), 0);
    Run(0.55f);
    EXPECT_TRUE(glow.Object().IsActive());
    Run(0.1f);
    EXPECT_FALSE(glow.Object().IsActive() || glow.IsTweening());
}

TEST_F(InterfaceAnimationTest, FlipBookHoldsItsLastFrameAndStartsAgain) {
    TweenImageAnimator& book = *Build(R"({"components": {"Image": {}, "TweenImageAnimator":
        {"image": ".", "frames": ["icon_coin", "icon_gem", "icon_boost", "icon_card"]}}})")
                                    .Get<TweenImageAnimator>();
    book.Play();
    // The waits add up: frames change at each 0.1 s, the last one is still held at 1.35 s, and by
    // 1.43 s the book is back at frame 0.
    for (const auto& [seconds, frame] : {std::pair{0.1f, 1}, {0.1f, 2}, {0.1f, 3}, {1.05f, 3}, {0.08f, 0}}) {
        Run(seconds);
        EXPECT_EQ(book.image->sprite, book.frames[frame]) << Clock::RealNow();
    }
}

TEST_F(InterfaceAnimationTest, GlowTweensTheEmissionOfTheFirstMeshAndCanBeHalted) {
    // Plain has no mesh and comes first, so the tweener has to search past it to Look.
    SceneObject& object = Build(R"({"components": {"EmissionColorTweener": {}}, "children": [
        {"name": "Plain"}, {"name": "Look", "components": {"MeshRenderer": {"mesh": "Cube"}}}]})");
    EmissionColorTweener& glow = *object.Get<EmissionColorTweener>();
    MeshRenderer& look = *object.Find<MeshRenderer>();
    glow.TweenToColor(Color::White(), 1);
    Run(0.5f);
    EXPECT_NEAR(look.OwnMaterial().emission.g, 0.5f, 0.05f);
    glow.CancelTween();
    const float halted = look.OwnMaterial().emission.g;
    Run(0.2f);
    EXPECT_FALSE(glow.IsTweening());
    EXPECT_EQ(look.OwnMaterial().emission.g, halted);
}

TEST_F(InterfaceAnimationTest, MeasuresPreferCollidersThenMeshesThenThePosition) {
    SceneObject& thing = Build(R"({"position": [10, 0, 0], "components": {"MeshRenderer": {"mesh": "Cube"}},
        "children": [{"name": "Solid", "position": [0, 5, 0], "components": {"BoxCollider": {"size": [2, 2, 2]}}},
        {"name": "Low", "position": [0, -5, 0], "components": {"MeshRenderer": {"mesh": "Cube"}}},
        {"name": "Glow", "position": [-12, 8, 0], "components": {"SpriteRenderer": {"sprite": "fx_star", "size": [2, 2]}}}]})");
    const auto expectBox = [](const Bounds& bounds, const Vec3& min, const Vec3& max) {
        EXPECT_LT(Distance(bounds.min, min), 0.001f);
        EXPECT_LT(Distance(bounds.max, max), 0.001f);
    };
    // The collider alone counts: centred at (10, 5, 0) with size 2, it spans 9 to 11 and 4 to 6.
    expectBox(GraphicUtils::GetBoundsOf(thing), {9, 4, -1}, {11, 6, 1});
    thing.At("Solid")->SetActive(false);
    // With the collider inactive, the meshes of the root and of Low are joined, so y runs from
    // -5.5 to 0.5. Glow, which has only a sprite, gives an empty box at its position.
    expectBox(GraphicUtils::GetBoundsOf(thing), {9.5f, -5.5f, -0.5f}, {10.5f, 0.5f, 0.5f});
    expectBox(GraphicUtils::GetBoundsOf(*thing.At("Glow")), {-2, 8, 0}, {-2, 8, 0});

    expectBox(GraphicUtils::GetMeshBounds(thing), {9.5f, -0.5f, -0.5f}, {10.5f, 0.5f, 0.5f});
    expectBox(GraphicUtils::GetMeshBounds(*thing.At("Glow")), {-2, 8, 0}, {-2, 8, 0});
    // The sprite itself covers x from -3 to -1 and y from 7 to 9, but the box also takes in the
    // world origin. Without a sprite it is a point at the origin.
    expectBox(GraphicUtils::GetSpriteBounds(thing), {-3, 0, 0}, {0, 9, 0});
    expectBox(GraphicUtils::GetSpriteBounds(*thing.At("Low")), {0, 0, 0}, {0, 0, 0});
}

TEST_F(InterfaceAnimationTest, BoxOnScreenIsCountedFromTheTopLeft) {
    EXPECT_EQ(GraphicUtils::BoundsToScreenRect({{-1, -1, 0}, {1, 1, 0}}).Size(), Vec2(0)) << "without a camera";
    Build(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})");
    // World y grows upwards and screen y downwards, so the box's top gives the smallest screen y.
    // The camera sees 5 units above its centre, which puts y = 5 at screen 0 and makes 5 units
    // half the screen's height.
    const Rect rect = GraphicUtils::BoundsToScreenRect({{0, 0, 0}, {5, 5, 0}});
    const Vec2 center = Screen::Size() / 2.0f;
    EXPECT_LT(glm::distance(rect.min, center - Vec2(0, center.y)), 0.5f);
    EXPECT_LT(glm::distance(rect.max, center + Vec2(center.y, 0)), 0.5f);
}

TEST_F(InterfaceAnimationTest, ScaledTextureBlendsNeighbouringPixels) {
    Bitmap source(2, 2, {0, 0, 0, 255});
    source.At(1, 0) = {200, 100, 40, 255};
    source.At(0, 1) = {0, 200, 80, 255};
    const Bitmap large = GraphicUtils::ScaleTexture(source, 4, 4);
    ASSERT_EQ(large.width, 4);
    ASSERT_EQ(large.height, 4);
    EXPECT_EQ(large.At(0, 0), source.At(0, 0));
    EXPECT_EQ(large.At(3, 0), source.At(1, 0));
    EXPECT_EQ(large.At(2, 0), Bitmap::Pixel(100, 50, 20, 255));
    // Each channel is the mean of the four source pixels, for example red (0 + 200 + 0 + 0) / 4 =
    // 50.
    EXPECT_EQ(large.At(2, 2), Bitmap::Pixel(50, 75, 30, 255)) << "all four at once";
    EXPECT_EQ(large.At(3, 3), source.At(1, 1));

    EXPECT_TRUE(GraphicUtils::ScaleTexture(source, 0, 4).IsEmpty());
    EXPECT_TRUE(GraphicUtils::ScaleTexture({}, 4, 4).IsEmpty());
}

TEST_F(InterfaceAnimationTest, NarrowScreenPlaceIsTakenEachTimeTheElementIsShownOnANarrowScreen) {
    SceneObject& note = Build(R"({"active": false, "components": {
        "UiRect": {"anchor": "bottom", "pivot": "center", "position": [40, 130], "size": [620, 116]},
        "NarrowScreenRect": {"anchor": "bottom-left", "position": [705, 220], "size": [480, 116]}}})",
                              &panel);
    const UiRect& rect = *note.Get<UiRect>();
    // The ratios are 1.33, 1.78 and 1.6, so the limit for a narrow screen lies between 1.6 and
    // 1.78. The wide size in the middle shows that the element's own place and size come back.
    for (const auto& [width, height, position, size] : {std::tuple{1024, 768, Vec2(705, 220), Vec2(480, 116)},
                                                        {1280, 720, Vec2(40, 130), Vec2(620, 116)},
                                                        {1152, 720, Vec2(705, 220), Vec2(480, 116)}}) {
        SCOPED_TRACE(Concat(width, "x", height));
        Screen::SetSize(width, height);
        Run();
        note.SetActive(true);
        EXPECT_EQ(rect.AnchoredPosition(), position);
        EXPECT_EQ(rect.Size(), size);
        EXPECT_EQ(rect.Pivot(), Vec2(0.5f)) << "it keeps its own pivot";
        note.SetActive(false);
    }

    // A window that changes shape while the element is shown moves it too.
    note.SetActive(true);
    for (const auto& [width, height, position] :
         {std::tuple{1280, 720, Vec2(40, 130)}, {1024, 768, Vec2(705, 220)}, {1600, 720, Vec2(40, 130)}}) {
        SCOPED_TRACE(Concat(width, "x", height, " while shown"));
        Screen::SetSize(width, height);
        Run();
        EXPECT_EQ(rect.AnchoredPosition(), position);
    }
}

}  // namespace
}  // namespace pelto
