/*
 * Accepts a held back key only when more than RepeatSeconds of real time have passed since the
 * last accepted press or Hold.
 */
#include "core/interface/BackKey.h"

#include "platform/base/Clock.h"
#include "platform/input/Input.h"

namespace pelto {

bool BackKey::Pressed() {
    if (!Input::IsBackHeld() || Clock::RealNow() - _last_press <= RepeatSeconds) {
        return false;
    }
    Hold();
    return true;
}

void BackKey::Hold() {
    _last_press = Clock::RealNow();
}

}  // namespace pelto
