/*
 * Draws a row of numbered dots joined by connectors and moves a marker along it as castles fall.
 * Init builds the row once and must run before the other updates, since they index the lists it
 * fills. From then on there are two ways to advance: UpdateWithoutTween snaps everything to the
 * sublevel manager's index, while MoveToNext animates a single step. Both keep _current_position,
 * the dot the marker stands on or is heading for.
 */
#include "battle_ui/hud/SublevelProgress.h"

#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float InstantSeconds = 0.01f;

UiRect& CopyOf(const UiRect& original) {
    return *ObjectPool::CreateLocal(&original.Object(), original.Object().Parent())->Get<UiRect>();
}

/// The castles that lie behind, of so many that are drawn.
int CompletedOf(std::size_t drawn) {
    // The index is capped at what is drawn, because there is one connector fewer than dots: with 4
    // dots and index 4 this gives 4 for dots and 3 for connectors.
    return std::min(Engine::sublevelManager->CurrentSublevelIndex(), static_cast<int>(drawn));
}

}  // namespace

void SublevelProgress::Describe(Fields& fields) {
    fields("dotMargin", dotMargin);
    fields("side_margin", side_margin);
    fields("trebuchet", trebuchet);
    fields("sublevelDot", sublevelDot);
    fields("dashedLine", dashedLine);
    fields("tweenType", tweenType);
    fields("sublevelCompletedSprite", sublevelCompletedSprite);
    fields("dont_change_trebuchet_sibling_index", dont_change_trebuchet_sibling_index);
}

void SublevelProgress::Init() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    // At least one dot is laid out even for a count of zero, so _positions.front() below exists.
    const int count = std::max(Engine::sublevelManager->SublevelCount(), 1);
    const auto n = static_cast<float>(count);
    const float dotWidth = sublevelDot->Width();
    const float side = count == 2 ? 2 * side_margin : side_margin;
    // Step is the gap left for a connector. With a width of 500, 4 dots 40 wide and the default
    // margins it is (500 - 20 - 4 * 45) / 3 = 100, and the pitch becomes 145. A single dot skips
    // the division by zero.
    const float step = count > 1 ? (Get<UiRect>()->Width() - side - n * (dotWidth + dotMargin)) / (n - 1) : 0;
    const float pitch = step + dotWidth + dotMargin;

    float x = dotWidth / 2 - (n * dotWidth + (n - 1) * step) / 2;
    for (int i = 0; i < count; ++i, x += pitch) {
        AddDot(x);
        if (i > 0) {
            AddConnector(x - pitch / 2, std::max(step, 0.0f));
        }
    }
    dashedLine->Object().SetActive(count > 1);
    trebuchet->SetAnchoredX(_positions.front().x);
    if (!dont_change_trebuchet_sibling_index) {
        trebuchet->Object().BringToFront();
    }
}

void SublevelProgress::AddDot(float x) {
    // The first dot is the template itself and later ones are copies of it, so the row holds no
    // spare dot.
    UiRect& dot = _dots.empty() ? *sublevelDot : CopyOf(*sublevelDot);
    dot.SetAnchoredX(x);
    _positions.push_back(dot.AnchoredPosition());
    _dots.emplace_back(dot.Get<Image>());
    dot.Object().Find<Label>(Search::All)->SetText(std::to_string(_dots.size()));
}

void SublevelProgress::AddConnector(float middle, float length) {
    UiRect& connector = _fills.empty() ? *dashedLine : CopyOf(*dashedLine);
    // Resized rather than scaled, which would smear the round ends of its sprite.
    connector.SetSize({length, connector.Height()});
    connector.SetAnchoredX(middle);
    _fills.emplace_back(connector.Object().FindObject("Fill", Search::All)->Get<Image>());
}

void SublevelProgress::UpdateDots() {
    for (int i = 0; i < CompletedOf(_dots.size()); ++i) {
        _dots[i]->sprite = sublevelCompletedSprite;
        _dots[i]->Object().Find<Label>(Search::All)->Object().SetActive(false);
    }
}

void SublevelProgress::UpdateFills() {
    for (int i = 0; i < CompletedOf(_fills.size()); ++i) {
        _fills[i]->fillAmount = 1;
    }
}

void SublevelProgress::MoveToNext(float tween_time) {
    UpdateDots();
    if (_current_position >= std::ssize(_fills)) {
        return;
    }
    // The position advances at once, not when the tween ends, so another call during the tween
    // starts from the next connector.
    const int from = _current_position++;
    const auto show = [this, from](float t) {
        _fills[from]->fillAmount = t;
        trebuchet->SetAnchoredX(Lerp(_positions[from].x, _positions[from + 1].x, t));
    };
    // Draws the starting state right away instead of waiting for the tween's first step.
    show(0);
    Tween::Progress(Owner(this), tween_time, show).SetEase(tweenType);
}

void SublevelProgress::UpdateWithoutTween() {
    if (!_initialized) {
        return;
    }
    UpdateDots();
    UpdateFills();
    // Counted by connectors, this is at most the index of the last dot.
    _current_position = CompletedOf(_fills.size());
    trebuchet->SetAnchoredX(_positions[_current_position].x);
}

void SublevelProgress::Show(bool immediately) {
    UIUtils::TweenShowUI(Object(), true, immediately ? InstantSeconds : FadeSeconds, {.tween_to_target_alpha = true});
}

void SublevelProgress::Hide() {
    UIUtils::TweenShowUI(Object(), false, FadeSeconds);
}

}  // namespace pelto
