/*
 * Reads the progress of one goal from the level's statistics, writes it as text, and glides the
 * two bar images to the matching fill. Init stores a pointer to the goal and must run before
 * UpdateView, which follows that pointer. ShowGoal updates the text and starts any blink before
 * the fill is compared, so the number is current even when the bar stays still.
 */
#include "battle_ui/hud/GoalBar.h"

#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"
#include "core/interface/ImageHighlighter.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float SmallestFillChange = 0.001f;
constexpr float SmallestBlinkingChange = 0.01f;
constexpr float BlinkSeconds = 1;

}  // namespace

void GoalBar::Describe(Fields& fields) {
    fields("text", text);
    fields("blinkEffect", blinkEffect);
    fields("progressBar", progressBar);
    fields("highlighterProgressBar", highlighterProgressBar);
    fields("bar_tween_time", bar_tween_time);
    fields("barHighligher", barHighligher);
}

void GoalBar::Init(const LevelGoals::LevelGoal& goal) {
    Object().SetActive(true);
    _goal = &goal;
    UpdateView();
}

void GoalBar::UpdateView() {
    const float fill = ShowGoal();
    const GameUIController* ui = Engine::gameUIController;
    // The fill is compared with what the bar shows now, which may be a point halfway through a
    // running tween. During the cinema view the bar keeps its place until a later update.
    if (std::abs(progressBar->fillAmount - fill) <= SmallestFillChange || (ui && ui->playWindow->InCinemaView())) {
        return;
    }
    // Two tweens at once would both write the same fill, so the old one ends first and the new one
    // starts from where it stopped.
    _bar_tween_id.Cancel();
    _bar_tween_id = Tween::Value(Owner(this), progressBar->fillAmount, fill, bar_tween_time,
                                 [this](float value) { ProgressBarUpdate(value); });
}

float GoalBar::ShowGoal() {
    using enum DataLevelGoal::Type;
    switch (_goal->goal.type) {
        case CrushById:
        case DontCrushById:
        case DirectHitById:
            return ShowCount(_goal->count, _goal->goal.targetValue);
        case CrushAllUnits:
            return ShowCount(Engine::Level()->Stats().totalKilledCount,
                             static_cast<float>(Engine::sublevelManager->TotalUnitCount()));
        case AchieveDestroyRate: {
            const float rate = Engine::Level()->Stats().DestructionRate();
            // Rounding down keeps 100% for full destruction: a rate of 0.999 reads 99%.
            text->SetText(Concat(std::floor(rate * 100), "%"));
            SetLastValue(rate);
            return rate;
        }
        default:
            text->SetText({});
            return 0;
    }
}

float GoalBar::ShowCount(int count, float target) {
    text->SetText(Concat(count, "/", std::lrint(target)));
    SetLastValue(static_cast<float>(count));
    // A count of 3 against a target of 12 fills 0.25. A target of zero or less leaves the bar
    // empty instead of dividing by it.
    return target > 0 ? static_cast<float>(count) / target : 0;
}

void GoalBar::SetLastValue(float value) {
    // A count that changes by one passes this limit, while a destruction rate must move by more
    // than one percentage point between two calls.
    if (std::abs(value - _last_value) > SmallestBlinkingChange) {
        Blink();
    }
    _last_value = value;
}

void GoalBar::Blink() {
    blinkEffect->SetActive(true);
    // A change during a blink starts its second afresh, so the earlier call can't end the effect
    // early.
    CancelCall("EndBlink");
    CallAfter("EndBlink", BlinkSeconds, [this] { blinkEffect->SetActive(false); });
    barHighligher->Blink(1);
}

void GoalBar::ProgressBarUpdate(float fill) {
    progressBar->fillAmount = fill;
    highlighterProgressBar->fillAmount = fill;
}

}  // namespace pelto
