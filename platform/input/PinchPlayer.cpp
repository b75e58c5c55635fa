/*
 * Plays a stored pinch distance as touches of two fingers, one step a frame. `Step` presses them
 * when there is something to play, moves them while distance is pending and lifts them when it is
 * used up.
 */
#include "platform/input/PinchPlayer.h"

#include "platform/input/FingerTracker.h"
#include "platform/render/Screen.h"

namespace pelto {
namespace {

constexpr int FingerIds[] = {-101, -102};
constexpr float LandingGap = 0.5f;  ///< Share of the screen's height.
constexpr float NarrowestGap = 0.05f;
constexpr float CatchUpRate = 16;  ///< Per second.
constexpr float SmallestStep = 0.004f;

}  // namespace

void PinchPlayer::Add(float factor, const Vec2& center) {
    // Factors add up: two of 1.25 leave 0.5 pending, not 0.5625.
    _pending += factor - 1;
    if (_gap == 0) {
        _center = center;
    }
}

void PinchPlayer::Step(FingerTracker& tracker, float realSeconds) {
    using enum FingerTracker::Change;
    if (IsIdle()) {
        return;
    }
    // Fingers that have met lift, and land afresh for the rest.
    const bool met = _gap <= NarrowestGap && _pending < 0;
    const FingerTracker::Change change = _gap == 0 ? Press : _pending == 0 || met ? Lift : Move;
    if (change == Move) {
        // The easing goes by time, not by frame: at 60 frames a second, 0.25 pending moves about
        // 0.059 at first. A small remainder is taken whole, so that `_pending` reaches exactly 0
        // and the fingers lift.
        const float eased =
            std::abs(_pending) < SmallestStep ? _pending : _pending * (1 - std::exp(-CatchUpRate * realSeconds));
        // Closing in stops at a gap of 0.025, where the next step finds that the fingers have met.
        const float step = std::max(eased, NarrowestGap / 2 - _gap);
        _gap += step;
        _pending -= step;
    } else {
        _gap = change == Press ? 1 : 0;
    }
    const Vec2 half(0, _gap * LandingGap * Screen::Size().y / 2);
    tracker.Queue(change, FingerIds[0], _center - half, true);
    tracker.Queue(change, FingerIds[1], _center + half, true);
}

}  // namespace pelto
