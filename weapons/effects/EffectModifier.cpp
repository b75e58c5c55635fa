/*
 * Applies the switched-on behaviours to the target at each physics step, in a fixed order: held
 * rotation, offset, motion, timed switch-off, then camera. Enabling the component calls `Reset`,
 * which restarts the clock and drops a running fade so that a reused effect starts afresh. Both
 * the instant and the faded switch-off end in `Deactivate`.
 */
#include "weapons/effects/EffectModifier.h"

#include "core/pool/ObjectPool.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace pelto {
namespace {

// With a physics step of 0.02 seconds, each step makes 4% of the turn that remains.
constexpr float TurnRate = 2;  ///< The share of the remaining turn that is made in a second.
constexpr float FadeSeconds = 0.5f;

}  // namespace

void EffectModifier::Describe(Fields& fields) {
    fields("target", target);
    fields("activateOnVelocity", activateOnVelocity);
    fields("fixRotation", fixRotation);
    fields("deactivateAfterDelay", deactivateAfterDelay);
    fields("deactivate_smoothly", deactivate_smoothly);
    fields("destroy_after_deactivation", destroy_after_deactivation);
    fields("alwaysLookAtCamera", alwaysLookAtCamera);
    fields("alignWithMovementVector", alignWithMovementVector);
    fields("minVelocity", minVelocity);
    fields("minVelocityForAlign", minVelocityForAlign);
    fields("delay", delay);
    fields("rotation", rotation);
    fields("attachToRelativeTarget", attachToRelativeTarget);
    fields("relativeTarget", relativeTarget);
    fields("relativeDistance", relativeDistance);
}

void EffectModifier::Reset() {
    _active_time = 0;
    _fading = false;
    // A fade left from the last use must stop here, or it would go on lowering the alpha and then
    // deactivate the new effect.
    Tween::CancelOwnedBy(*this);
    if (deactivate_smoothly && target) {
        for (SpriteRenderer* sprite : target->FindAll<SpriteRenderer>(Search::All)) {
            sprite->SetAlpha(1);
        }
    }
}

void EffectModifier::OnPhysicsStep() {
    if (!target) {
        return;
    }
    _active_time += Clock::PhysicsStep();
    if (fixRotation) {
        target->SetRotation(FromEuler(rotation));
    }
    if (attachToRelativeTarget) {
        // Once the object it follows is gone, the effect gives itself back to the pool and the
        // step ends at once.
        if (!relativeTarget) {
            ObjectPool::Destroy(&Object());
            return;
        }
        UpdateRelativeDistance();
    }

    FollowMotion();
    // This holds at every step after the delay, so a target that `FollowMotion` has just shown
    // again is hidden within the same step.
    if (deactivateAfterDelay && _active_time > delay) {
        deactivate_smoothly ? FadeOut() : Deactivate();
    }
    if (alwaysLookAtCamera) {
        FaceCamera();
    }
    _last_position = Position();
}

void EffectModifier::UpdateRelativeDistance() {
    if (target && relativeTarget) {
        target->SetPosition(relativeTarget->Position() + relativeDistance);
    }
}

void EffectModifier::Deactivate() {
    if (destroy_after_deactivation) {
        Object().Destroy();
    } else if (target) {
        target->SetActive(false);
    }
}

void EffectModifier::FollowMotion() {
    const Vec3 movement = Position() - _last_position;
    const float speed = Length(movement) / Clock::PhysicsStep();
    if (activateOnVelocity) {
        target->SetActive(speed > minVelocity);
    }
    // The strict comparison matters at the default minimum of 0: without movement there is no
    // direction to look along.
    if (alignWithMovementVector && speed > minVelocityForAlign) {
        target->SetRotation(glm::slerp(target->Rotation(), LookRotation(movement), TurnRate * Clock::PhysicsStep()));
    }
}

void EffectModifier::FadeOut() {
    // `OnPhysicsStep` calls this at each step once the delay is over, and only the first call may
    // start the tweens.
    if (std::exchange(_fading, true)) {
        return;
    }
    for (SpriteRenderer* found : target->FindAll<SpriteRenderer>()) {
        // The sprite is held by `Ref` and tested because it may go before the fade ends.
        Tween::Value(*this, found->Alpha(), 0.0f, FadeSeconds, [sprite = Ref(found)](float alpha) {
            if (sprite) {
                sprite->SetAlpha(alpha);
            }
        });
    }
    Tween::After(*this, FadeSeconds, [this] { Deactivate(); });
}

// The forward axis points away from the camera. The world rotation is set first so that the second
// call can read the resulting yaw relative to the parent. Only that local yaw is kept, so the
// object turns but does not tilt.
void EffectModifier::FaceCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 facing = ToEuler(LookRotation(Position() - camera->Position()));
    Object().SetRotation(FromEuler({facing.x, facing.y, ToEuler(Rotation()).z}));
    Object().SetLocalRotation(FromEuler({0, ToEuler(Object().LocalRotation()).y, 0}));
}

}  // namespace pelto
