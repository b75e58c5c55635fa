#pragma once

#include <deque>
#include <vector>

#include "platform/input/Finger.h"

namespace pelto {

/// Turns touches as they arrive into the fingers of each frame. A finger lands or lifts at most once a frame; what
/// comes quicker than that waits for the next.
class FingerTracker {
public:
    enum class Change { Press, Move, Lift, Cancel };

    void Queue(Change change, int id, const Vec2& pixel = {}, bool fromWheel = false);
    void CancelAll();
    void BeginFrame(float realSeconds);

    std::vector<Finger>& Fingers() { return _fingers; }
    bool IsIdle() const { return _fingers.empty() && _queue.empty(); }

private:
    struct Touch {
        Change change;
        int id;
        Vec2 pixel;
        bool fromWheel;
    };

    /// False when it must wait.
    bool Apply(const Touch& touch);
    void Land(const Touch& touch);
    void CountTap(Finger& finger);

    std::deque<Touch> _queue;
    std::vector<Finger> _fingers;
    Finger _lastTap;
    float _sinceLastTap = 0;
};

}  // namespace pelto
