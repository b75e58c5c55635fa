/*
 * Loops a progress tween over play time plus hold time and turns each share of that cycle into a
 * frame.
 */
#include "core/interface/TweenImageAnimator.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace pelto {

void TweenImageAnimator::Describe(Fields& fields) {
    fields("image", image);
    fields("frames", frames);
    fields("tween_time", tween_time);
    fields("tween_delay", tween_delay);
}

void TweenImageAnimator::Play() {
    Stop();
    _tween = Tween::Progress(*this, tween_time + tween_delay, [this](float share) { ShowFrame(share); })
                 .SetRealTime()
                 .SetLoops(TweenHandle::Forever);
}

void TweenImageAnimator::Stop() {
    std::exchange(_tween, {}).Cancel();
}

void TweenImageAnimator::ShowFrame(float shareOfCycle) {
    if (!image || frames.empty()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    // With the default times and 5 frames, share 0.1 is 0.14 s, or 0.35 of the play time: 1.75
    // rounds to frame 2. From 0.4 s on the result stays at 1, which the min below turns into the
    // last index.
    const float played = tween_time > 0 ? Clamp01(shareOfCycle * (tween_time + tween_delay) / tween_time) : 1;
    image->sprite = frames[std::min(count - 1, RoundToInt(played * count))];
}

}  // namespace pelto
