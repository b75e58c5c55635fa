/*
 * Spawns bursts of pooled sprites. Either burst method settles the count and calls SpawnAtPos for
 * each sprite, which sets its look and starts the scatter. The end of the scatter starts the
 * flight, and the length of the flight decides when the sprite is destroyed. The controller holds
 * the scatters but not the flights, so IsTweening can be false while sprites are still in the air.
 */
#include "weapons/effects/SpriteSpawner.h"

#include "core/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/scene/Tinted.h"
#include "platform/ui/UiRect.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/Scatter.h"
#include "weapons/effects/ScoreParticle.h"

namespace pelto {
namespace {

constexpr float LargestScale = 1.4f;
constexpr float HoverSeconds = 0.1f;  ///< Before the flight, and again after it.
constexpr float SpinSeconds = 0.5f;
constexpr float FadeShare = 0.2f;  ///< The last part of the flight, over which a sprite fades.

Quat RandomRoll() {
    return FromEuler({0, 0, CosmeticRandom::Range(0.0f, 360.0f)});
}

}  // namespace

void SpriteSpawner::Describe(Fields& fields) {
    fields("defaultCount", defaultCount);
    fields("spritePrefab", spritePrefab);
    fields("tweenTime", tweenTime);
    fields("scatterDistance", scatterDistance);
    fields("speedToCounterPerMeter", speedToCounterPerMeter);
    fields("spriteParent", spriteParent);
    fields("targetTransform", targetTransform);
}

void SpriteSpawner::SpawnFrom(const Vec3& from_pos, bool purify, int count, BlockMaterial material) {
    count = count > 0 ? count : defaultCount;
    // Without a budget the count stands. With a maximum of 50 and 45 in use, a request for 10
    // becomes 5; a full budget leaves 0, and the loop does not run.
    if (auto* budget = purify ? EffectFactory::GetGeneralPurifier() : nullptr; budget && !budget->CanFit(count)) {
        count = budget->max_count - budget->CurrentCount();
    }
    for (int spawned = 0; spawned < count; ++spawned) {
        SpawnAtPos(from_pos, material);
    }
}

void SpriteSpawner::SpawnPrefabFrom(const Vec3& from_pos, bool purify, int count) {
    count = count > 0 ? count : defaultCount;
    if (auto* budget = purify ? EffectFactory::GetGeneralPurifier() : nullptr; budget && !budget->CanFit(count)) {
        return;
    }
    for (int spawned = 0; spawned < count; ++spawned) {
        SpawnAtPos(from_pos);
    }
}

void SpriteSpawner::SpawnAtPos(const Vec3& pos, BlockMaterial material) {
    const SceneObject* sprite = SpawnAtPos(pos);
    if (ScoreParticle* particle = sprite ? sprite->Get<ScoreParticle>() : nullptr) {
        particle->InitWithRandomSprite(material);
        particle->ResetAlpha();
    }
}

SceneObject* SpriteSpawner::SpawnAtPos(const Vec3& pos) {
    SceneObject* sprite = ObjectPool::Create(spritePrefab, spriteParent, pos, RandomRoll());
    if (!sprite) {
        return nullptr;
    }
    sprite->SetLocalScale(CosmeticRandom::Range(1.0f, LargestScale));
    if (ITinted* tinted = sprite->Get<ITinted>()) {
        // The flight fades a sprite to nothing and the pool hands it out again, so it takes the
        // prefab's tint anew.
        tinted->SetTint(spritePrefab->Get<ITinted>()->Tint());
    }
    _tc.New(Scatter(*sprite, scatterDistance, tweenTime).OnComplete(*this, [this, sprite, pos] {
        FlyToTarget(*sprite, pos);
    }));
    return sprite;
}

void SpriteSpawner::FlyToTarget(SceneObject& sprite, const Vec3& from) {
    Tween::RotateLocal(sprite, RandomRoll(), SpinSeconds).SetLoops(TweenHandle::Forever);
    // With the default 0.5 seconds the fade waits 0.4 and lasts 0.1, so it is over before the
    // sprite is put away at 0.6.
    Tween::Alpha(sprite, 0, tweenTime * FadeShare).SetDelay(tweenTime * (1 - FadeShare));
    DoTween(from, sprite, tweenTime, HoverSeconds);
}

void SpriteSpawner::DoTween(const Vec3& from, SceneObject& sprite, float dur, float delay) {
    const float seconds = dur + delay;
    // The spawner may be gone before the sprite is, so it is held by a Ref and tested at each
    // step. The target is worked out at each step too, so a moving one is followed.
    Tween::Value(sprite, 0.0f, seconds, seconds, [spawner = Ref(this), &sprite, from, dur, delay](float time) {
        if (spawner && time > delay) {
            sprite.SetPosition(Lerp(from, spawner->TargetPoint(from), time / dur));
        }
    });
    EffectFactory::ScheduleDestroy(&sprite, seconds);
}

Vec3 SpriteSpawner::TargetPoint(const Vec3& from) const {
    if (!targetTransform) {
        return from;
    }
    const UiRect* element = targetTransform->Get<UiRect>();
    const Camera* camera = Camera::Main();
    if (!element || !camera) {
        return targetTransform->Position();
    }
    // The target lies on the ray through the element's centre, as far along it as the spawn point
    // is from the ray's origin: a burst 20 units away aims at a point 20 units away.
    const Ray behindElement = camera->ScreenRay(element->ScreenRect().Center());
    return behindElement.At(Distance(behindElement.origin, from));
}

}  // namespace pelto
