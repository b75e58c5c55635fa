#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class MeshRenderer;

/// Makes something pulse white for a while. It is only the look: the block's own invincibility is separate.
class Invincibility final : public Component {
public:
    Ref<SceneObject> container;  ///< Holds the renderer that glows.
    float tweenTime = 1;         ///< Seconds for the glow to swell, or fade.
    int loops = 4;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool IsInvincible() const { return _invincible; }
    void UpdateRenderer(MeshRenderer* renderer);
    void Activate();
    /// Lasts as long, without the glow.
    void ActivateStealthInvisibility();
    /// One pulse, unless it is already running.
    void AcrivateShortLoop();
    void Deactivate();

private:
    void Glow(int pulses);
    void UpdateColorCallback(const Color& color);
    void TweenCompleted();

    bool _invincible = false;
    Ref<MeshRenderer> _targetRenderer;
};

}  // namespace pelto
