#pragma once

#include "platform/math/Math.h"

namespace pelto {

/// A finger on the screen, or the mouse with its button down. Positions are pixels from the bottom left.
struct Finger {
    int id = 0;
    /// It stays at `startPosition` until the finger has clearly moved, so that an unsteady tap is no drag.
    Vec2 position{0};
    Vec2 previousPosition{0};  ///< In the frame before.
    Vec2 startPosition{0};
    float age = 0;     ///< Real seconds.
    int tapCount = 0;  ///< Set as it lifts: 0 for no tap, 2 for the second of a double tap.

    bool down = false;  ///< It landed in this frame.
    bool up = false;    ///< It lifted in this frame, which is its last.
    bool moved = false;
    /// One of the two that stand in for the mouse wheel. They press nothing.
    bool fromWheel = false;
    /// The system took it away: it lifts without a tap or a click.
    bool cancelled = false;

    /// As things were before this frame's clicks, so the tap that closes a panel is still over it.
    bool overUi = false;
    bool startedOverUi = false;

    Vec2 Delta() const { return position - previousPosition; }
};

}  // namespace pelto
