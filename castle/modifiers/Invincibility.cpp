/*
 * Raises a flag for a set time, with or without pulsing a renderer's emission between black and
 * white. The timer or the end of the glow comes back through TweenCompleted, which lowers the
 * flag.
 */
#include "castle/modifiers/Invincibility.h"

#include "platform/animation/Tween.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {

void Invincibility::Describe(Fields& fields) {
    fields("container", container);
    fields("tweenTime", tweenTime);
    fields("loops", loops);
}

void Invincibility::OnCreate() {
    _targetRenderer = container ? container->Find<MeshRenderer>() : nullptr;
}

void Invincibility::UpdateRenderer(MeshRenderer* renderer) {
    _targetRenderer = renderer;
}

void Invincibility::Activate() {
    // What is already running goes first, or its completion would end the new run early.
    Deactivate();
    Glow(loops);
}

void Invincibility::ActivateStealthInvisibility() {
    Deactivate();
    _invincible = true;
    // A pulse swells and fades, hence the 2: with the defaults, 2 * 1 * 4 gives 8 seconds.
    Tween::After(*this, 2 * tweenTime * static_cast<float>(loops), [this] { TweenCompleted(); });
}

void Invincibility::AcrivateShortLoop() {
    // A run in progress keeps its own length.
    if (!_invincible) {
        Glow(1);
    }
}

void Invincibility::Deactivate() {
    Tween::CancelAll(Object());
}

void Invincibility::Glow(int pulses) {
    _invincible = true;
    Tween::Value(*this, Color::Black(), Color::White(), tweenTime,
                 [this](const Color& color) { UpdateColorCallback(color); })
        .SetPingPong(pulses)
        .OnComplete(*this, [this] { TweenCompleted(); });
}

void Invincibility::UpdateColorCallback(const Color& color) {
    if (_targetRenderer) {
        _targetRenderer->OwnMaterial().emission = color;
    }
}

void Invincibility::TweenCompleted() {
    UpdateColorCallback(Color::Black());
    _invincible = false;
}

}  // namespace pelto
