#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace pelto {

/// Makes its object's rectangle answer a click. The squash is only drawn: the object's scale stays free for the game.
class Button final : public Component, public IPressHandler {
public:
    Handler onClick;
    /// Raised after `onClick`.
    Signal<> clicked;
    bool interactable = true;    ///< Otherwise it is greyed, and swallows touches without answering.
    float pressedScale = 0.92f;  ///< 1 keeps it still.
    float reach = 0;             ///< Units by which it answers beyond its rectangle.

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnPointerDown(const Finger& finger) override;
    void OnPointerUp(const Finger& finger) override;
    void OnPointerClick(const Finger& finger) override;

    /// What its subtree is drawn with.
    float DrawnScale() const { return 1 + (pressedScale - 1) * _squash; }
    Color Shade() const;

private:
    bool _pressed = false;
    float _squash = 0;  ///< 0 at rest and 1 pressed; it overshoots both.
    float _squashSpeed = 0;
};

}  // namespace pelto
