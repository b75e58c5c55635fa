/*
 * Sorts SDL events by type and passes them on as calls to `Input`, with positions converted to
 * screen pixels. The mouse and touch handlers each drop the copies that SDL makes of one as the
 * other, which would otherwise count the same touch twice. Focus changes also pause and resume
 * `Runtime`.
 */
#include "platform/input/DeviceInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"

namespace pelto {
namespace {

constexpr int MouseFinger = -1;

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // The system echoes the first real finger as a mouse.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::Press(MouseFinger, Window::ToScreen(event.x, event.y));
    } else {
        Input::Lift(MouseFinger);
    }
}

// Motion without the left button is ignored: a hovering pointer is no finger.
void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.state & SDL_BUTTON_LMASK && event.which != SDL_TOUCH_MOUSEID) {
        Input::Move(MouseFinger, Window::ToScreen(event.x, event.y));
    }
}

void HandleWheel(const SDL_MouseWheelEvent& event) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    Input::Roll(event.preciseY, Window::ToScreen(x, y));
}

void HandleTouch(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL's ids have 64 bits. The mask keeps the low 31, so that the result fits an `int` and
    // stays clear of the negative ids used for the mouse and by `PinchPlayer`.
    const int finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives shares of the window measured from the top, so a y of 0.25 becomes 0.75 of the
    // height from the bottom.
    const Vec2 pixel = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        Input::Press(finger, pixel);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Move(finger, pixel);
    } else {
        Input::Lift(finger);
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        Input::SetBackKey(event.state == SDL_PRESSED);
    }
}

void HandleFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Without this, a finger whose release goes unreported would still be down after the focus
        // returns.
        Input::CancelAll();
        Runtime::SetPaused(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Runtime::SetPaused(false);
    }
}

}  // namespace

void HandleDeviceEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return HandleMouseMotion(event.motion);
        case SDL_MOUSEWHEEL:
            return HandleWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_WINDOWEVENT:
            return HandleFocus(event.window);
        default:
            return;
    }
}

}  // namespace pelto
