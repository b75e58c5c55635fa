/*
 * Animates a defender's sprite by tweens, while OnLateUpdate turns it after the camera. Breathing
 * and hopping take turns: StartIdleAnimation breathes and books a hop, and the hop's last tween
 * calls StartIdleAnimation again. Each cancels the sprite's tweens first, so the two never pull on
 * its height together.
 */
#include "castle/units/Character2D.h"

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"

namespace pelto {
namespace {

constexpr float BreathedOutHeight = 0.96f;
constexpr float BreathSeconds = 0.8f;
constexpr int ShortestRest = 5;  ///< Seconds between hops.
constexpr int LongestRest = 24;
constexpr float HopHeight = 0.5f;

TweenHandle Squash(SceneObject& sprite, float height, float seconds) {
    return Tween::Scale(sprite, {sprite.LocalScale().x, height, sprite.LocalScale().z}, seconds);
}

}  // namespace

void Character2D::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("denyJumping", denyJumping);
}

void Character2D::Init(bool skipSettleStep) {
    // An existing body means that this has run before.
    if (Body()) {
        return;
    }
    Character::Init(skipSettleStep);
    _cameraTransform = Camera::Main() ? &Camera::Main()->Object() : nullptr;
    _spriteTransform = Object().At("sprite");
    // Applies a setting made before Init, when there was no sprite to animate yet.
    SetAnimationEnabled(_animationEnabled);
}

void Character2D::SetAnimationEnabled(bool enabled) {
    _animationEnabled = enabled;
    if (enabled) {
        StartIdleAnimation();
    }
}

void Character2D::StartIdleAnimation() {
    if (!_spriteTransform) {
        return;
    }
    Tween::CancelAll(*_spriteTransform);
    Tween::Scale(*_spriteTransform, {1, BreathedOutHeight, 1}, BreathSeconds).SetEase(Ease::InOutSine).SetPingPong();
    CancelCall("RunJumpAnimation");
    if (!denyJumping) {
        // Gives 5 to 24 whole seconds, as the upper bound is exclusive.
        const int rest = CosmeticRandom::Range(ShortestRest, LongestRest + 1);
        CallAfter("RunJumpAnimation", static_cast<float>(rest), [this] { RunJumpAnimation(); });
    }
}

void Character2D::RunJumpAnimation() {
    if (!_spriteTransform) {
        return;
    }
    SceneObject& sprite = *_spriteTransform;
    Tween::CancelAll(sprite);
    // The delays all count from now: crouch until 0.1, stretch until 0.3, rise from 0.2 to 0.3,
    // hang, fall from 0.4 to 0.5, then squash on landing and recover by 0.6.
    Squash(sprite, 0.94f, 0.1f);
    Squash(sprite, 1, 0.2f).SetDelay(0.1f);
    Tween::MoveLocalAxis(sprite, 1, HopHeight, 0.1f).SetDelay(0.2f);
    Tween::MoveLocalAxis(sprite, 1, 0, 0.1f).SetDelay(0.4f);
    Squash(sprite, 0.95f, 0.05f).SetDelay(0.5f);
    Squash(sprite, 1, 0.05f).SetDelay(0.55f).OnComplete(*this, [this] { StartIdleAnimation(); });
}

void Character2D::OnLateUpdate() {
    if (!_cameraTransform || !_spriteTransform) {
        return;
    }
    const Vec3 facing = ToEuler(LookRotation(Position() - _cameraTransform->Position()));
    // The world rotation is set only so that the next line can read the yaw it amounts to under
    // the parent. Keeping that yaw alone leaves the sprite upright relative to its block, so it
    // tilts when the block does.
    _spriteTransform->SetRotation(FromEuler({facing.x, facing.y, ToEuler(Rotation()).z}));
    _spriteTransform->SetLocalRotation(FromEuler({0, ToEuler(_spriteTransform->LocalRotation()).y, 0}));
}

}  // namespace pelto
