/*
 * Marks which fingers are over the interface, then passes presses, drags and clicks to the
 * controls under them. A grip per finger id remembers what was found when the finger landed, so
 * later events go to those controls wherever it moves. The press and drag handlers may be
 * different objects, such as a button inside a scrolling list.
 */
#include "platform/ui/FingerRouting.h"

#include "platform/base/Resettable.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace pelto {
namespace {

/// The controls that one finger has hold of.
struct Grip {
    Ref<IPressHandler> pressed;
    Ref<IDragHandler> dragged;
    bool dragging = false;
};

Resettable<std::map<int, Grip>> grips;

void Mark(Finger& finger) {
    finger.overUi = !Ui::Raycast(finger.fromWheel ? Input::WheelTurn().pixel : finger.position).empty();
    if (finger.down) {
        finger.startedOverUi = finger.overUi;
    }
}

void Press(const Finger& finger, Grip& grip) {
    grip = {Ui::HandlerAt<IPressHandler>(finger.position), Ui::HandlerAt<IDragHandler>(finger.position)};
    if (grip.pressed) {
        grip.pressed->OnPointerDown(finger);
    }
}

void Drag(const Finger& finger, Grip& grip) {
    // The first move of a drag releases the pressed control and forgets it, so dragging a list by
    // one of its buttons does not click the button when the finger lifts.
    if (!std::exchange(grip.dragging, true)) {
        grip.dragged->OnDragBegin(finger);
        if (const Ref<IPressHandler> pressed = std::exchange(grip.pressed, nullptr)) {
            pressed->OnPointerUp(finger);
        }
    }
    // Tested again because the handlers called above may have changed what still exists.
    if (grip.dragged) {
        grip.dragged->OnDrag(finger);
    }
}

void Lift(const Finger& finger, const Grip& grip) {
    if (grip.dragging && grip.dragged) {
        grip.dragged->OnDragEnd(finger);
    }
    if (grip.pressed) {
        grip.pressed->OnPointerUp(finger);
    }
    // A cancelled finger, or one lifted over another control, has had its OnPointerUp but gives no
    // click.
    if (grip.pressed && !finger.cancelled && Ui::HandlerAt<IPressHandler>(finger.position) == grip.pressed) {
        grip.pressed->OnPointerClick(finger);
    }
}

void Route(const Finger& finger) {
    Grip& grip = (*grips)[finger.id];
    if (finger.down) {
        Press(finger, grip);
    }
    // The three tests run in this order so that a finger which lands, moves and lifts within one
    // frame still gets its events in sequence.
    if (finger.moved && grip.dragged) {
        Drag(finger, grip);
    }
    if (finger.up) {
        Lift(finger, grip);
        grips->erase(finger.id);
    }
}

}  // namespace

void RouteFingersToUi() {
    // Marking is finished before a handler runs, so a control that changes the interface cannot
    // alter the marks of this frame.
    std::ranges::for_each(Input::MarkableFingers(), Mark);
    for (const Finger& finger : Input::MarkableFingers()) {
        if (!finger.fromWheel) {
            Route(finger);
        }
    }
    const Input::Wheel wheel = Input::WheelTurn();
    if (ScrollView* view = wheel.notches != 0 ? Ui::HandlerAt<ScrollView>(wheel.pixel) : nullptr) {
        view->Roll(wheel.notches);
    }
}

}  // namespace pelto
