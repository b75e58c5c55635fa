#include "platform/ui/Button.h"

namespace pelto {
namespace {

constexpr float Stiffness = 900;  ///< Of the squash's spring, per second squared.
constexpr float Damping = 26;     ///< Per second. Below 60 it bounces.
constexpr float LongestSpringStep = 0.02f;
constexpr Color Greyed{0.62f, 0.62f, 0.62f, 1};
constexpr float PressedDarkening = 0.1f;

}  // namespace

void Button::Describe(Fields& fields) {
    fields("onClick", onClick);
    fields("interactable", interactable);
    fields("pressedScale", pressedScale);
    fields("reach", reach);
}

void Button::OnUpdate() {
    const float step = std::min(Clock::RealDelta(), LongestSpringStep);
    _squashSpeed += ((_pressed - _squash) * Stiffness - _squashSpeed * Damping) * step;
    _squash += _squashSpeed * step;
}

void Button::OnDisable() {
    _pressed = false;
    _squash = _squashSpeed = 0;
}

void Button::OnPointerDown(const Finger&) {
    _pressed = interactable;
}

void Button::OnPointerUp(const Finger&) {
    _pressed = false;
}

void Button::OnPointerClick(const Finger&) {
    if (interactable) {
        onClick();
        clicked.Emit();
    }
}

Color Button::Shade() const {
    // A button that keeps still is a backdrop or a bare touch area, which must not flicker either.
    const float brightness = pressedScale == 1 ? 1 : 1 - PressedDarkening * Clamp01(_squash);
    return interactable ? Color{brightness, brightness, brightness, 1} : Greyed;
}

}  // namespace pelto
