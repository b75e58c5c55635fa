/*
 * Slides a target between two heights that Init derives from its template position, so Init must
 * come first; until then slide requests are ignored. SlideUp and SlideDown start only if the panel
 * is unlocked, at rest and not already there. The text fade runs on the target too, so it counts
 * as movement in IsTweening.
 */
#include "battle_ui/widgets/SlidingPanel.h"

#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTween.h"

namespace pelto {
namespace {

constexpr float Tolerance = 0.01f;  ///< Canvas units.
constexpr float InstantSeconds = 0.01f;
constexpr float TextFadeOutShare = 0.25f;
constexpr float TextFadeInShare = 0.75f;

}  // namespace

void SlidingPanel::Describe(Fields& fields) {
    fields("slideDistance", slideDistance);
    fields("tweenTimeUp", tweenTimeUp);
    fields("tweenTimeDown", tweenTimeDown);
    fields("target", target);
    fields("upIsDefault", upIsDefault);
    fields("tweenTextAlpha", tweenTextAlpha);
}

void SlidingPanel::Init() {
    rt = target->Get<UiRect>();
    // With y at -100, a distance of 100 and upIsDefault off, up is 0 and down is -100.
    _y = rt->AnchoredPosition().y + (upIsDefault ? 0 : slideDistance);
    _y_down = _y - slideDistance;
    text = target->Find<Label>(Search::All);
    _default_alpha = text ? text->Alpha() : 1;
}

void SlidingPanel::SlideUp() {
    if (!CanSlideTo(_y)) {
        return;
    }
    _slide =
        UiTween::MoveY(*rt, _y, tweenTimeUp).SetEase(Ease::OutQuad).OnComplete(this, [this] { _on_complete_up(); });
    _heading_down = false;
    FadeText(_default_alpha, tweenTimeUp * TextFadeInShare);
}

void SlidingPanel::SlideDown(bool immediately, bool force) {
    if (force) {
        CancelCurrentTweens();
    }
    if (!CanSlideTo(_y_down)) {
        return;
    }
    // Even an immediate slide is a short tween, so its completion arrives by the same callback.
    _slide = UiTween::MoveY(*rt, _y_down, immediately ? InstantSeconds : tweenTimeDown).OnComplete(this, [this] {
        _on_complete_down();
    });
    _heading_down = true;
    FadeText(0, tweenTimeDown * TextFadeOutShare);
}

void SlidingPanel::CancelCurrentTweens() {
    // The slide goes first, through its own handle, so that its completion is reported; CancelAll
    // then ends what still runs, such as the text fade.
    _slide.CancelWithCompletion();
    Tween::CancelAll(*target);
}

void SlidingPanel::SetText(std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

bool SlidingPanel::IsTweening() const {
    return Tween::IsAnimating(*target);
}

bool SlidingPanel::IsAt(float y) const {
    return rt && std::abs(rt->AnchoredPosition().y - y) < Tolerance;
}

bool SlidingPanel::CanSlideTo(float y) const {
    return rt && !_sliding_locked && !IsAt(y) && !IsTweening();
}

void SlidingPanel::FadeText(float alpha, float seconds) {
    if (tweenTextAlpha && text) {
        Tween::Value(*target, text->Alpha(), alpha, seconds, [label = text](float value) { label->SetAlpha(value); });
    }
}

}  // namespace pelto
