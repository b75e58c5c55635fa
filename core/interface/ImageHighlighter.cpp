/*
 * Runs one alpha tween at a time over the image, and switches the object on for it and off when it
 * completes or is stopped.
 */
#include "core/interface/ImageHighlighter.h"

#include "platform/ui/Image.h"

namespace pelto {

void ImageHighlighter::Describe(Fields& fields) {
    fields("blinkTime", blinkTime);
    fields("defaultBlinkTimes", defaultBlinkTimes);
    fields("maxAlpha", maxAlpha);
}

void ImageHighlighter::Blink(int times) {
    StartBlink(0, maxAlpha).SetPingPong(times);
}

void ImageHighlighter::BlinkFromMax() {
    StartBlink(maxAlpha, 0);
}

void ImageHighlighter::Stop() {
    if (IsTweening()) {
        _tween.Cancel();
        Deactivate();
    }
}

Image* ImageHighlighter::Icon() const {
    return Get<Image>();
}

TweenHandle ImageHighlighter::StartBlink(float from, float to) {
    // Stop may switch the object off, so it has to come before SetActive(true).
    Stop();
    UpdateImageAlpha(from);
    Object().SetActive(true);
    _tween = Tween::Value(*this, from, to, blinkTime, [this](float alpha) { UpdateImageAlpha(alpha); })
                 .SetRealTime()
                 .OnComplete(this, [this] { Deactivate(); });
    return _tween;
}

void ImageHighlighter::UpdateImageAlpha(float alpha) {
    if (Image* icon = Icon()) {
        icon->SetAlpha(alpha);
    }
}

void ImageHighlighter::Deactivate() {
    // Cleared first, because switching the object off can run OnDisable, whose Stop must then find
    // no tween running.
    _tween = {};
    Object().SetActive(false);
}

}  // namespace pelto
