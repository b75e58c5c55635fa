#include "meta/rank/UITimer.h"

#include "platform/ui/Label.h"

namespace pelto {

void UITimer::Describe(Fields& fields) {
    fields("updateRate", updateRate);
}

void UITimer::StartTimer(float secs) {
    StopTimer();
    Object().SetActive(true);
    _time = secs;
    // The first repetition comes at once, so the label reads a tenth less as soon as it shows.
    CallEvery("TimerUpdate", 0, 1 / updateRate, [this] { TimerUpdate(); });
    TimerUpdate();
}

void UITimer::StopTimer() {
    CancelCalls();
    Object().SetActive(false);
}

Label* UITimer::TimeText() const {
    return Object().Find<Label>();
}

void UITimer::TimerUpdate() {
    const int tenths = RoundToInt(_time * 10);
    TimeText()->SetText(Concat(tenths / 10, '.', tenths % 10));
    _time -= 1 / updateRate;
    if (_time <= 0) {
        StopTimer();
    }
}

}  // namespace pelto
