/*
 * Carries what two-bubble tutorials share: text that fades in and out of a lower and an upper
 * bubble in unscaled time, timed cheers, and the clean-up after an explanation. Cheer queues its
 * show and hide under one name, so that a later cheer can replace an earlier one. CheerAndFinish
 * adds the end of the tutorial to that schedule.
 */
#include "battle_ui/tutorials/TwoBubbleTutorial.h"

#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/tutorials/BattleControls.h"
#include "core/interface/UIUtils.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float CheerSeconds = 2;
constexpr float LingerSeconds = 2;  ///< From the end of the last cheer until the tutorial goes.

}  // namespace

void TwoBubbleTutorial::Describe(Fields& fields) {
    TutorialOverlay::Describe(fields);
    fields("textBubbleTop", textBubbleTop);
    fields("tutTextTop", tutTextTop);
    fields("text_tween_time", text_tween_time);
    fields("pointing_finger", pointing_finger);
}

void TwoBubbleTutorial::ShowTutorialText(const std::string& text, bool top) {
    SceneObject& bubble = top ? *textBubbleTop : *textBubble;
    (top ? tutTextTop : tutText)->SetText(text);
    // Starts from transparent, so a bubble that is still visible fades in afresh.
    UIUtils::SetAlpha(bubble, 0);
    UIUtils::TweenShowUI(bubble, true, text_tween_time, {.use_unscaled_time = true});
    ShowBubble(bubble);
}

void TwoBubbleTutorial::HideTutorialText() {
    for (SceneObject* bubble : {textBubble.Get(), textBubbleTop.Get()}) {
        UIUtils::TweenShowUI(*bubble, false, text_tween_time, {.use_unscaled_time = true});
    }
}

SceneObject& TwoBubbleTutorial::BlackPanel() {
    return *PlayWindow().scoreBar->Object().Parent()->FindObject("BlackPanel", Search::All);
}

void TwoBubbleTutorial::Cheer(const std::string& text, float delay) {
    // Drops the calls still pending from an earlier cheer, whose hide could otherwise take the new
    // text away early.
    CancelCall("Cheer");
    CallAfter("Cheer", delay, [this, text] { ShowTutorialText(text, true); });
    CallAfter("Cheer", delay + CheerSeconds,
              [this] { UIUtils::TweenShowUI(*textBubbleTop, false, text_tween_time, {.use_unscaled_time = true}); });
}

void TwoBubbleTutorial::CheerAndFinish(const std::string& text, float delay) {
    Cheer(text, delay);
    // With a delay of 1, the cheer appears at 1 s, starts to fade at 3 s, and the tutorial
    // finishes at 5 s.
    CallAfter("Finish", delay + CheerSeconds + LingerSeconds, [this] { Finish(); });
}

void TwoBubbleTutorial::EndExplanation() {
    HideTutorialText();
    pointing_finger->SetActive(false);
    BlackPanel().SetActive(false);
    BattleControls::ReturnTouch();
}

}  // namespace pelto
