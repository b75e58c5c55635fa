/*
 * Drives a scroll by one number, the width between its ends, which a tween moves, while a separate
 * delayed cue fades the content in late in the opening and out early in the closing. Taps arrive
 * through CloseImmediately, and both timers run on real time, so a stopped game clock does not
 * hold them.
 */
#include "battle_ui/stories/OpeningScroll.h"

#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float ShowContentAt = 0.9f;  ///< Share of the opening.
constexpr float HideContentAt = 0.1f;  ///< Share of the closing.
constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.01f;
constexpr float FiringDelay = 0.1f;  ///< Seconds.

}  // namespace

void OpeningScroll::Describe(Fields& fields) {
    fields("contentRT", contentRT);
    fields("leftBorderRT", leftBorderRT);
    fields("rightBorderRT", rightBorderRT);
    fields("infoRT", infoRT);
    fields("content", content);
    fields("openingTime", openingTime);
    fields("targetWidth", targetWidth);
    fields("targetHeight", targetHeight);
    fields("autoOpen", autoOpen);
    fields("destroyAtClose", destroyAtClose);
}

void OpeningScroll::DescribeHandlers(Handlers& handlers) {
    handlers("StartOpening", [this] { StartOpening(); });
    handlers("ScrollTapped", [this] { ScrollTapped(); });
}

void OpeningScroll::OnCreate() {
    if (autoOpen) {
        RollUp();
        StartOpening();
    }
}

void OpeningScroll::Init() {
    RollUp();
    Object().SetActive(false);
}

void OpeningScroll::RollUp() {
    SetScrollWidth(0);
    UIUtils::SetAlpha(*content, 0);
}

void OpeningScroll::SetScrollWidth(float w) {
    _scroll_width = w;
    // With ends of 30 each, a width of 200 makes the body 260 wide, and a width of 0 still leaves
    // 60.
    contentRT->SetSize({leftBorderRT->Width() + _scroll_width + rightBorderRT->Width(), targetHeight});
}

void OpeningScroll::ShowScroll(bool f) {
    for (const UiRect* part : {leftBorderRT.Get(), rightBorderRT.Get(), infoRT.Get()}) {
        if (part) {
            part->Object().SetActive(f);
        }
    }
}

void OpeningScroll::StartOpening() {
    // Completing a pending closing can deactivate the object, so this comes before the activation
    // below, which would otherwise be undone.
    _roll.CancelWithCompletion();
    Object().SetActive(true);
    ShowScroll(true);
    Roll(0, 1);
    // With openingTime at 0.5 the fade starts after 0.45 seconds and ends at 0.65, once the scroll
    // is fully open.
    FadeContent(true, ShowSeconds, ShowContentAt * openingTime);
}

void OpeningScroll::StartClosing() {
    _closing = true;
    Roll(1, 0).OnComplete(this,
                          [this] { destroyAtClose ? ObjectPool::Destroy(&Object()) : Object().SetActive(false); });
    FadeContent(false, HideSeconds, HideContentAt * openingTime);
}

void OpeningScroll::CloseImmediately() {
    // Further taps during the closing neither restart the roll nor renew the firing delay.
    if (_closing) {
        return;
    }
    StartClosing();
    if (Engine::touchController) {
        Engine::touchController->SetFiringDelay(FiringDelay);
    }
}

TweenHandle OpeningScroll::Roll(float from, float to) {
    _roll.Cancel();
    _roll = Tween::Value(*this, from, to, openingTime, [this](float share) { SetScrollWidth(targetWidth * share); });
    return _roll.SetRealTime();
}

void OpeningScroll::FadeContent(bool show, float seconds, float delay) {
    // Drops a fade still waiting to start, so that an early closing is not followed by the
    // opening's fade-in.
    _content_cue.Cancel();
    _content_cue = Tween::After(*this, delay, [this, show, seconds] {
                       UIUtils::TweenAlpha(*content, show ? 1 : 0, seconds, {.use_unscaled_time = true});
                   }).SetRealTime();
}

}  // namespace pelto
