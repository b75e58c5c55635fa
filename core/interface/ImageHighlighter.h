#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

class Image;

/// Blinks its object's image on real time. The object is active only while it blinks.
class ImageHighlighter final : public Component {
public:
    float blinkTime = 0.1f;     ///< Seconds from clear to brightest.
    int defaultBlinkTimes = 1;  ///< Trips there and back.
    float maxAlpha = 0.2f;

    void Describe(Fields& fields) override;
    void OnDisable() override { Stop(); }

    void Blink(int times);
    void Blink() { Blink(defaultBlinkTimes); }
    /// One fade from brightest to clear.
    void BlinkFromMax();
    void Stop();
    bool IsTweening() const { return _tween.IsRunning(); }
    Image* Icon() const;

private:
    TweenHandle StartBlink(float from, float to);
    void UpdateImageAlpha(float alpha);
    void Deactivate();

    TweenHandle _tween;
};

}  // namespace pelto
