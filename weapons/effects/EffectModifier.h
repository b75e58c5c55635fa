#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Small behaviours that a template can switch on for an effect or a speech bubble: follow something, show only while
/// moving, turn along the motion, face the camera, go away after a while.
class EffectModifier final : public Component {
public:
    Ref<SceneObject> target;  ///< The object acted on. Without one it does nothing.
    bool activateOnVelocity = false;
    bool fixRotation = false;
    bool deactivateAfterDelay = false;
    bool deactivate_smoothly = false;         ///< Fades the target's sprites out first.
    bool destroy_after_deactivation = false;  ///< Destroys its own object instead of hiding the target.
    bool alwaysLookAtCamera = false;
    bool alignWithMovementVector = false;
    float minVelocity = 1;          ///< Units a second above which the target shows.
    float minVelocityForAlign = 0;  ///< Units a second above which the target turns.
    float delay = 1;                ///< Seconds until it switches off.
    Vec3 rotation;                  ///< The world Euler angles that `fixRotation` holds.
    bool attachToRelativeTarget = false;
    Ref<SceneObject> relativeTarget;
    Vec3 relativeDistance;

    void Describe(Fields& fields) override;
    void OnEnable() override { Reset(); }
    void OnPhysicsStep() override;

    void Reset();
    /// Puts the target at its offset from `relativeTarget`.
    void UpdateRelativeDistance();
    void Deactivate();

private:
    void FollowMotion();
    void FadeOut();
    void FaceCamera();

    float _active_time = 0;
    Vec3 _last_position;
    bool _fading = false;
};

}  // namespace pelto
