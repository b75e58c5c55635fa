#pragma once

#include "platform/math/Math.h"

namespace pelto {

class FingerTracker;

/// Plays a smooth pinch with two made-up fingers, so that the game needs to know nothing of mouse wheels.
class PinchPlayer {
public:
    /// Adds to whatever is still to be played.
    void Add(float factor, const Vec2& center);
    void Cancel() { *this = {}; }
    void Step(FingerTracker& tracker, float realSeconds);

    bool IsIdle() const { return _gap == 0 && _pending == 0; }

private:
    Vec2 _center{0};
    /// Both are in units of the gap at which the fingers land. The gap is 0 while they are off the screen.
    float _gap = 0;
    float _pending = 0;
};

}  // namespace pelto
