#pragma once

#include "castle/units/Character.h"

namespace pelto {

/// A defender whose child "sprite" turns to face the camera, breathes, and hops now and then.
class Character2D final : public Character {
public:
    bool denyJumping = false;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void Init(bool skipSettleStep = false) override;

    bool AnimationEnabled() const { return _animationEnabled; }
    void SetAnimationEnabled(bool enabled);
    void RunJumpAnimation();

private:
    void StartIdleAnimation();

    Ref<SceneObject> _cameraTransform;
    Ref<SceneObject> _spriteTransform;
    bool _animationEnabled = true;
};

}  // namespace pelto
