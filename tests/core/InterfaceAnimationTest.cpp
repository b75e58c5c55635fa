#include "core/interface/ImageHighlighter.h"
#include "core/interface/RectTransformUtils.h"
#include "core/interface/TMProGUIColorTweener.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/interface/UIUtils.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class InterfaceAnimationTest : public SceneTest {
protected:
    float AlphaOf(std::string_view name) { return panel.At(name)->Get<ITinted>()->Alpha(); }

    SceneObject& panel = Build(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Shade", "components": {"Image": {"blocksTouches": false}, "ImageTweenParams": {}}},
        {"name": "Kept", "tag": "SkipFromAlphaTween", "components": {"Label": {}, "TMProGUIColorTweener": {}}},
        {"name": "Button", "components": {"UiRect": {"anchor": "left", "size": [90, 90]}, "Button": {}, "Image": {}, "Label": {}},
         "children": [{"name": "Icon", "components": {"UiRect": {"position": [200, 0], "size": [50, 50]}, "Image": {}}}]}]})");
};

TEST_F(InterfaceAnimationTest, FadeHonoursTargetsAndTheSkipTagAndStopsMoves) {
    UiRect& button = *panel.At("Button")->Get<UiRect>();
    UiTween::MoveY(button, 100, 1);

    UIUtils::TweenAlpha(panel, 0, 0.8f, 0.5f, {.tween_to_target_alpha = true});
    Run(0.6f);

    EXPECT_FLOAT_EQ(AlphaOf("Shade"), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf("Button"), 0.8f);
    EXPECT_EQ(AlphaOf("Kept"), 1);
    EXPECT_EQ(button.AnchoredPosition().y, 0);
}

TEST_F(InterfaceAnimationTest, HidingDeactivatesOnGameTimeUnlessShownAgain) {
    Clock::SetTimeScale(0.5f);
    UIUtils::TweenShowUI(panel, false, 0.5f, {.use_unscaled_time = true, .delay = 0.25f});
    Run(1.4f);
    EXPECT_EQ(AlphaOf("Button"), 0);
    EXPECT_TRUE(panel.IsActive());
    Run(0.2f);
    EXPECT_FALSE(panel.IsActive());

    UIUtils::TweenShowUI(panel, false, 0.2f);
    UIUtils::TweenShowUI(panel, true, 0.2f);
    Run(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(AlphaOf("Button"), 1);
}

TEST_F(InterfaceAnimationTest, SearchUnderAPointGoesOnlyWhereItIsAsked) {
    using enum UIUtils::ElementSearchType;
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
    tweener.TweenToColor(Color::Black(), 100);
    Run(0.25f);
    EXPECT_NEAR(tweener.Text()->color.r, 0.25f, 0.03f);

    UIUtils::TweenAlpha(panel, 1, 0, {.ignore_skip_tag = true});
    tweener.TweenToColor(Color::Black(), 0.1f);
    Run(0.2f);
    EXPECT_EQ(tweener.Text()->color.r, 0);
}

TEST_F(InterfaceAnimationTest, TwoFingersLeaveAShrinkerAtItsRestingScale) {
    const SceneObject& hand = Build(R"({"scale": 2, "components": {"TapShrink": {"target": "."}}})");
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

TEST_F(InterfaceAnimationTest, HighlighterIsActiveOnlyWhileItBlinksEvenWhenPaused) {
    ImageHighlighter& glow =
        *Build(R"({"active": false, "components": {"Image": {}, "ImageHighlighter": {}}})").Get<ImageHighlighter>();
    Clock::SetTimeScale(0);
    glow.Blink();
    Run(0.1f);
    EXPECT_NEAR(glow.Icon()->Alpha(), glow.maxAlpha, 0.04f);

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
    for (const auto& [seconds, frame] : {std::pair{0.1f, 1}, {0.1f, 2}, {0.1f, 3}, {1.05f, 3}, {0.08f, 0}}) {
        Run(seconds);
        EXPECT_EQ(book.image->sprite, book.frames[frame]) << Clock::RealNow();
    }
}

}  // namespace
}  // namespace pelto
