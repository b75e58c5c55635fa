#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

class Image;
class Sprite;

/// A flip-book on an image: it runs through its frames, holds the last, and starts again. It plays on real time.
class TweenImageAnimator final : public Component {
public:
    Ref<Image> image;
    std::vector<std::shared_ptr<Sprite>> frames;
    float tween_time = 0.4f;  ///< Seconds for all the frames.
    float tween_delay = 1;    ///< Seconds for which the last is held.

    void Describe(Fields& fields) override;

    void Play();
    void Stop();

private:
    void ShowFrame(float shareOfCycle);

    TweenHandle _tween;
};

}  // namespace pelto
