/*
 * Holds touches in a queue until a frame begins, then applies them in order of arrival to the list
 * of fingers. The first touch that has to wait stops the queue for that frame, even for other
 * fingers. A lifted finger stays listed through its last frame and is removed when the next
 * begins. Taps are counted at the lift, against the last one remembered.
 */
#include "platform/input/FingerTracker.h"

#include "platform/render/Screen.h"

namespace pelto {
namespace {

// Distances are shares of the screen's height.
constexpr float Unsteadiness = 0.01f;
constexpr float TapDistance = 0.028f;
constexpr float DoubleTapDistance = 0.06f;
constexpr float TapSeconds = 0.6f;
// From the lift of one tap to the lift of the next.
constexpr float DoubleTapSeconds = 0.35f;

bool Within(const Vec2& a, const Vec2& b, float shareOfHeight) {
    return Length(a - b) <= shareOfHeight * Screen::Size().y;
}

}  // namespace

void FingerTracker::Queue(Change change, int id, const Vec2& pixel, bool fromWheel) {
    _queue.push_back({change, id, pixel, fromWheel});
}

void FingerTracker::CancelAll() {
    _queue.clear();
    for (const Finger& finger : _fingers) {
        Queue(Change::Cancel, finger.id);
    }
}

void FingerTracker::BeginFrame(float realSeconds) {
    _sinceLastTap += realSeconds;
    std::erase_if(_fingers, [](const Finger& finger) { return finger.up; });
    for (Finger& finger : _fingers) {
        finger.previousPosition = finger.position;
        finger.down = false;
        finger.age += realSeconds;
    }
    while (!_queue.empty() && Apply(_queue.front())) {
        _queue.pop_front();
    }
}

bool FingerTracker::Apply(const Touch& touch) {
    const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
    if (finger == _fingers.end()) {
        if (touch.change == Change::Press) {
            Land(touch);
        }
        return true;
    }
    // When a press and its lift arrive together, the finger lands now and the lift is applied a
    // frame later, once `down` has been cleared.
    if (finger->down || finger->up) {
        return false;
    }
    if (touch.change == Change::Move || touch.change == Change::Press) {
        // Once set, `moved` stays set, so a finger that returns to its start is still followed. On
        // a screen 1080 pixels high the threshold is 10.8 pixels.
        finger->moved |= finger->fromWheel || !Within(touch.pixel, finger->startPosition, Unsteadiness);
        finger->position = finger->moved ? touch.pixel : finger->startPosition;
        return true;
    }
    finger->up = true;
    finger->cancelled = touch.change == Change::Cancel;
    CountTap(*finger);
    return true;
}

void FingerTracker::Land(const Touch& touch) {
    Finger& finger = _fingers.emplace_back();
    finger.id = touch.id;
    finger.position = finger.previousPosition = finger.startPosition = touch.pixel;
    finger.fromWheel = touch.fromWheel;
    finger.down = true;
}

void FingerTracker::CountTap(Finger& finger) {
    if (finger.cancelled || finger.fromWheel || finger.age > TapSeconds ||
        !Within(finger.position, finger.startPosition, TapDistance)) {
        return;
    }
    const bool repeats =
        _sinceLastTap <= DoubleTapSeconds && Within(finger.position, _lastTap.position, DoubleTapDistance);
    // Before the first tap `_lastTap.tapCount` is 0, so that tap counts 1 either way. A third
    // quick tap gets 3.
    finger.tapCount = repeats ? _lastTap.tapCount + 1 : 1;
    _lastTap = finger;
    _sinceLastTap = 0;
}

}  // namespace pelto
