/*
 * Counts frames against real time and, once the interval has passed, shows their quotient and
 * starts over: 31 frames in 0.52 seconds read 60 FPS.
 */
#include "platform/ui/FrameRateCounter.h"

#include "platform/ui/Label.h"

namespace pelto {

void FrameRateCounter::OnUpdate() {
    ++_frames;
    _seconds += Clock::RealDelta();
    if (_seconds > interval) {
        Show(Concat(RoundToInt(_frames / _seconds), " FPS"));
    }
}

void FrameRateCounter::Show(std::string text) {
    _frames = 0;
    _seconds = 0;
    if (Label* label = Get<Label>()) {
        label->SetText(std::move(text));
    }
}

}  // namespace pelto
