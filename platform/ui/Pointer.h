#pragma once

#include "platform/input/Finger.h"

namespace pelto {

/// A component that answers a finger which lands on its object, or on a descendant with no such component nearer.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const Finger&) {}
    /// The finger has lifted, or a drag has taken it over.
    virtual void OnPointerUp(const Finger&) {}
    /// After `OnPointerUp`, when the finger lifted where it could have pressed.
    virtual void OnPointerClick(const Finger&) {}
};

/// A component that takes over a finger which lands on its object or a descendant, and then moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnDragBegin(const Finger&) {}
    /// Every frame, moving or not.
    virtual void OnDrag(const Finger&) {}
    virtual void OnDragEnd(const Finger&) {}
};

}  // namespace pelto
