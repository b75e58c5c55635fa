/*
 * Gathers input as it arrives and releases it frame by frame. Calls such as `Press` and
 * `SetBackKey` store what they are given until `BeginFrame` turns it into the state that the frame
 * reads. `RaiseEvents` then reports the fingers to the listeners.
 */
#include "platform/input/Input.h"

#include "platform/base/Clock.h"
#include "platform/base/Resettable.h"
#include "platform/input/FingerTracker.h"
#include "platform/input/Fingers.h"
#include "platform/input/PinchPlayer.h"

namespace pelto::Input {
namespace {

constexpr float PinchPerNotch = 0.25f;

struct Devices {
    FingerTracker tracker;
    PinchPlayer pinch;
    Wheel wheel;
    float unreadNotches = 0;
    bool backKeyDown = false;
    bool backKeyStruck = false;  ///< Since the last frame began.
    bool backHeld = false;
};

Resettable<Devices> devices;

}  // namespace

void Press(int finger, const Vec2& pixel) {
    devices->tracker.Queue(FingerTracker::Change::Press, finger, pixel);
}

void Move(int finger, const Vec2& pixel) {
    devices->tracker.Queue(FingerTracker::Change::Move, finger, pixel);
}

void Lift(int finger) {
    devices->tracker.Queue(FingerTracker::Change::Lift, finger);
}

void CancelAll() {
    devices->tracker.CancelAll();
    // The pinch is dropped along with the tracker's fingers, two of which may be its own;
    // otherwise it would go on moving fingers that are gone.
    devices->pinch.Cancel();
    devices->backKeyDown = false;
}

void Pinch(float factor, const Vec2& pixel) {
    devices->pinch.Add(factor, pixel);
    devices->wheel.pixel = pixel;
}

void Roll(float notches, const Vec2& pixel) {
    // One notch away from the player gives a factor of 1.25, one towards them 0.75.
    Pinch(1 + notches * PinchPerNotch, pixel);
    devices->unreadNotches += notches;
}

void SetBackKey(bool held) {
    devices->backKeyDown = held;
    devices->backKeyStruck |= held;
}

bool IsBackHeld() {
    return devices->backHeld;
}

bool ConsumeBack() {
    // The key is cleared only if this frame saw it, so a press that arrived since the frame began
    // still counts in the next.
    devices->backKeyDown &= !devices->backHeld;
    return std::exchange(devices->backHeld, false);
}

bool IsIdle() {
    return devices->tracker.IsIdle() && devices->pinch.IsIdle() && !devices->backKeyStruck && !devices->backHeld;
}

Wheel WheelTurn() {
    return devices->wheel;
}

void BeginFrame() {
    // The exchange stands first so that it runs even while the key is down. Otherwise the old
    // strike would keep the key held for a frame after its release.
    devices->backHeld = std::exchange(devices->backKeyStruck, false) || devices->backKeyDown;
    devices->wheel.notches = std::exchange(devices->unreadNotches, 0);
    // The pinch queues its touches before the tracker works through its queue, so they can take
    // effect in this same frame.
    devices->pinch.Step(devices->tracker, Clock::RealDelta());
    devices->tracker.BeginFrame(Clock::RealDelta());
}

std::vector<Finger>& MarkableFingers() {
    return devices->tracker.Fingers();
}

void RaiseEvents() {
    for (const Finger& finger : Fingers::All()) {
        if (finger.down) {
            Fingers::Down().Emit(finger);
        }
        (finger.up ? Fingers::Up() : Fingers::Held()).Emit(finger);
        if (finger.tapCount > 0) {
            Fingers::Tapped().Emit(finger);
        }
    }
}

}  // namespace pelto::Input
