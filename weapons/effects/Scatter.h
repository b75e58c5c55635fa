#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"

namespace pelto {

/// Flings one sprite of a burst up and to one side, by at most `distance` along each axis and in at most `seconds`.
inline TweenHandle Scatter(SceneObject& sprite, float distance, float seconds) {
    const Vec3 direction{CosmeticRandom::Range(-1.0f, 1.0f), CosmeticRandom::Range(0.1f, 1.0f),
                         CosmeticRandom::Range(0.1f, 1.0f)};
    return Tween::Move(sprite, sprite.Position() + direction * distance, seconds * CosmeticRandom::Range(0.5f, 1.0f))
        .SetEase(Ease::OutCirc);
}

}  // namespace pelto
