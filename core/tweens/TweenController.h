#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

/// The animations that one owner has started, so that a tap can hurry or finish them all.
class TweenController {
public:
    TweenHandle New(TweenHandle tween);
    bool IsTweening() const { return std::ranges::any_of(_ds, &TweenHandle::IsRunning); }
    /// Forgets them; they go on playing.
    void Clear() { _ds.clear(); }
    void SpeedUpAll(float mul);
    /// Also finishes those that completion callbacks add meanwhile.
    void CompleteAllImmediately();

private:
    std::vector<TweenHandle> _ds;
    bool _completing = false;
};

}  // namespace pelto
