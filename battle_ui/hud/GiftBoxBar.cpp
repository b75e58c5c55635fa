/*
 * Turns the stored number of gift boxes into a label and a bar fill, both measured against the set
 * size from the game settings. At creation the bar hides itself if the set is complete. A new find
 * shows the stored count first, glides to one more, and then fades the bar out.
 */
#include "battle_ui/hud/GiftBoxBar.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/UIUtils.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float StaySeconds = 3;
constexpr float FadeSeconds = 1;

int FullSet() {
    return Engine::GameInfo().settings.gift_box_count;
}

float ShareOfSet(int count) {
    // With 3 of 12 found this gives 0.25. The lower limit of 1 keeps a set size of 0 from dividing
    // by zero.
    return static_cast<float>(count) / static_cast<float>(std::max(FullSet(), 1));
}

}  // namespace

void GiftBoxBar::Describe(Fields& fields) {
    fields("caption", caption);
    fields("final_caption", final_caption);
    fields("progress_bar", progress_bar);
    fields("tween_time", tween_time);
}

void GiftBoxBar::OnCreate() {
    const int count = Engine::GameState().giftboxes;
    if (count >= FullSet()) {
        Object().SetActive(false);
    } else {
        ShowGiftCount(count);
    }
}

void GiftBoxBar::ShowGiftCount(int count) {
    caption->SetText(Concat(count, " / ", FullSet()));
    progress_bar->fillAmount = ShareOfSet(count);
}

void GiftBoxBar::TweenGiftCount(int count) {
    Tween::Value(*this, progress_bar->fillAmount, ShareOfSet(count), tween_time, [this](float share) {
        progress_bar->fillAmount = share;
    }).OnComplete(this, [this, count] {
        // The label keeps the old count while the bar glides. This sets both to their exact values
        // at the end.
        ShowGiftCount(count);
        if (count >= FullSet()) {
            final_caption->Object().SetActive(true);
        }
    });
}

void GiftBoxBar::ShowLastCollected() {
    const int count = Engine::GameState().giftboxes;
    UIUtils::TweenShowUI(Object(), true, 0);
    ShowGiftCount(count);
    TweenGiftCount(count + 1);
    // Another find within the three seconds restarts the wait, so the earlier call can't hide the
    // bar too soon.
    CancelCall("Hide");
    CallAfter("Hide", StaySeconds, [this] { UIUtils::TweenShowUI(Object(), false, FadeSeconds); });
}

}  // namespace pelto
