/*
 * Drives a label's text from a tween's running value. `TweenTo` starts the tween, whose steps go
 * through `OnNumberTweenUpdate`: it floors the value, writes it through `Show` and passes it to
 * the listener. `Show` calls `Init` first, so the label is looked up on first use. The end of the
 * tween writes the rounded target once more without telling the listener.
 */
#include "core/tweens/NumberTweener.h"

#include "core/utils/CommonUtils.h"
#include "platform/ui/Label.h"

namespace pelto {

void NumberTweener::Describe(Fields& fields) {
    fields("tweenTime", tweenTime);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("initWithString", initWithString);
    fields("initString", initString);
    fields("easeType", easeType);
}

void NumberTweener::Init() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    textField = Get<Label>();
    if (textField && initWithString) {
        textField->SetText(initString);
    }
}

void NumberTweener::InitWithNumber(int number, bool show) {
    _number = static_cast<float>(number);
    if (show) {
        OnNumberTweenUpdate(_number);
    }
}

void NumberTweener::TweenTo(float number, float delay) {
    if (std::abs(_number - number) < 0.01f) {
        return;
    }
    _tween_id.Cancel();
    _tween_id =
        Tween::Value(Owner(this), _number, number, tweenTime, [this](float value) { OnNumberTweenUpdate(value); })
            .SetDelay(delay)
            .SetEase(easeType)
            .SetRealTime(ignoreTimeScale)
            .OnComplete(this, [this] { OnComplete(); });
    // Holds the target while the count is still running: after a call with 100, a call with 150
    // starts at 100.
    _number = number;
}

void NumberTweener::OnNumberTweenUpdate(float value) {
    const int number = RoundToInt(std::floor(value));
    Show(number);
    if (!textField) {
        CommonUtils::Print("No label to show a number on", this, number);
    }
    _on_update(number);
}

void NumberTweener::OnComplete() {
    // Steps are floored, so a target of 9.6 shows 9 until this writes 10.
    Show(RoundToInt(std::round(_number)));
}

void NumberTweener::Show(int number) {
    Init();
    if (textField) {
        textField->SetText(
            ReplaceAll(ReplaceAll(_format, "{0:n0}", GroupDigits(number)), "{0}", std::to_string(number)));
    }
}

}  // namespace pelto
