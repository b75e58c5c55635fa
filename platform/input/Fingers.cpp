/*
 * Gives game code its view of the fingers that `Input` tracks: events, lists, and movement summed
 * up over a set of fingers. The events are stored here, and `Input::RaiseEvents` emits them.
 */
#include "platform/input/Fingers.h"

#include "platform/base/Resettable.h"
#include "platform/input/Input.h"

namespace pelto::Fingers {
namespace {

struct Events {
    Event down;
    Event held;
    Event up;
    Event tapped;
};

Resettable<Events> events;

}  // namespace

Event& Down() {
    return events->down;
}

Event& Held() {
    return events->held;
}

Event& Up() {
    return events->up;
}

Event& Tapped() {
    return events->tapped;
}

void Disconnect(Owner owner) {
    for (Event* event : {&Down(), &Held(), &Up(), &Tapped()}) {
        event->Disconnect(owner);
    }
}

const std::vector<Finger>& All() {
    return Input::MarkableFingers();
}

std::vector<Finger> OutsideUi() {
    // This is a copy, since erasing from the list itself would take fingers from the tracker.
    std::vector<Finger> fingers = All();
    std::erase_if(fingers, [](const Finger& finger) { return finger.overUi || finger.startedOverUi; });
    return fingers;
}

Vec2 DragDelta(std::span<const Finger> fingers) {
    Vec2 average(0);
    for (const Finger& finger : fingers) {
        // Moves of (10, 0) and (0, 4) give (5, 2). With no fingers the loop does not run, so
        // nothing is divided by zero.
        average += finger.Delta() / static_cast<float>(fingers.size());
    }
    return average;
}

float PinchDelta(std::span<const Finger> fingers) {
    if (fingers.size() < 2) {
        return 0;
    }
    // Going from 100 pixels apart to 130 gives 30; closing in gives a negative number.
    return Length(fingers[0].position - fingers[1].position) -
           Length(fingers[0].previousPosition - fingers[1].previousPosition);
}

}  // namespace pelto::Fingers
