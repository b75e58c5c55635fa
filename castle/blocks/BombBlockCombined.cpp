/*
 * Takes a keg from its first crush to its blast. Crush marks it as scheduled, counts it among the
 * lit bombs and either explodes at once or lights a fuse whose delayed call reaches Explode.
 * Explode shows the effects, applies the blast and then breaks the block through the base class.
 * The lit count is shared by all bombs, and each bomb remembers whether it is included. Kinematic
 * kegs follow the same path, but are not counted and have a weaker shake and a smaller blast.
 */
#include "castle/blocks/BombBlockCombined.h"

#include "battle/recordings/TimelineRecorder.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/sound/SoundManager.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr float FuseGlow = 0.4f;  ///< In linear light.
constexpr float Gamma = 2.2f;
constexpr float EffectSeconds = 5;
constexpr float ReplayShakeShare = 0.25f;
constexpr float ReplayRadiusShare = 0.5f;
constexpr float CenterJitter = 0.5f;
constexpr float ForcePerContactSpeed = 450;
constexpr float BlastImpulse = 640;
constexpr float NudgeDelays[] = {0.1f, 0.6f};  ///< Seconds.

struct LitBombs {
    int count = 0;
};
Resettable<LitBombs> litBombs;

/// A defender left asleep on a floor that the blast took away must still fall.
void NudgeCharactersSoon() {
    if (!Engine::sublevelManager) {
        return;
    }
    for (const float delay : NudgeDelays) {
        Engine::sublevelManager->CallAfter("NudgeCharacters", delay, [] {
            // The manager may be gone by the time the delay is over, so it is looked up again
            // instead of being captured.
            if (Sublevel* sublevel = Engine::sublevelManager ? Engine::sublevelManager->CurrentLevel() : nullptr) {
                sublevel->NudgeCharacters();
            }
        });
    }
}

}  // namespace

int BombBlockCombined::ActiveCount() {
    return litBombs->count;
}

void BombBlockCombined::ResetActiveCount() {
    litBombs->count = 0;
}

void BombBlockCombined::Describe(Fields& fields) {
    FragileBlockCombined::Describe(fields);
    fields("explodeImmediately", explodeImmediately);
    fields("explosionDelay", explosionDelay);
    fields("cameraShakeStrength", cameraShakeStrength);
    fields("explosionRadius", explosionRadius);
    fields("explosionForce", explosionForce);
    fields("epicenterDamage", epicenterDamage);
    fields("explosionEffect", explosionEffect);
    fields("tween_time", tween_time);
    fields("chunk_explosion_force_mult", chunk_explosion_force_mult);
    fields("fuseSparks", fuseSparks);
}

void BombBlockCombined::OnDisable() {
    // A bomb can be torn down with its fuse lit; the battle would wait for it for ever.
    PutOutFuse();
    FragileBlockCombined::OnDisable();
}

void BombBlockCombined::DestroyBlock() {
    PutOutFuse();
    FragileBlockCombined::DestroyBlock();
}

// May be called repeatedly: _counted is cleared as it is read, so a bomb leaves the count once.
// The floor of zero matters when ResetActiveCount ran while this bomb was still counted.
void BombBlockCombined::PutOutFuse() {
    _explode_scheduled = false;
    if (std::exchange(_counted, false)) {
        litBombs->count = std::max(0, litBombs->count - 1);
    }
}

void BombBlockCombined::Crush() {
    // A further blow to a lit keg neither restarts the fuse nor counts the bomb twice.
    if (_explode_scheduled || HasBeenDestroyed()) {
        return;
    }
    // Marked before Explode runs, so that a chain of blasts that comes back to this keg is turned
    // away above.
    _explode_scheduled = true;
    _counted = !kinematic;
    litBombs->count += _counted ? 1 : 0;
    if (explodeImmediately) {
        Explode();
        return;
    }
    LightFuse();
    if (IsRecorded()) {
        TimelineRecorder::Note(TimelineEventType::Crush, id);
    }
}

void BombBlockCombined::LightFuse() {
    if (fuseSparks) {
        fuseSparks->SetActive(true);
    }
    // The glow swings in linear light and is converted for the material: the peak of 0.4 becomes
    // 0.4 to the power 1 / 2.2, about 0.66.
    if (auto* renderer = Object().Find<MeshRenderer>()) {
        Tween::Value(*renderer, 0.0f, FuseGlow, tween_time, [renderer](float glow) {
            renderer->OwnMaterial().emission = (Color::White() * std::pow(glow, 1 / Gamma)).WithAlpha(1);
        }).SetPingPong();
    }
    CallAfter("Explode", explosionDelay, [this] { Explode(); });
}

void BombBlockCombined::Explode() {
    const Vec3 center = kinematic || !Body() ? Position() : Body()->WorldCenterOfMass();
    EffectFactory::Create(explosionEffect, center, Quat(), Object().Parent(), false, EffectSeconds);
    // Explode can be called before the fuse has burnt down; the pending call would then set it off
    // a second time.
    CancelCall("Explode");
    Tween::CancelAll(Object());
    Engine::ShakeCamera(cameraShakeStrength * (kinematic ? ReplayShakeShare : 1));
    SoundManager::PlaySound(SoundManager::LevelSoundList().projectile_impact_bomb);
    Blast(center);
    // Named through the base class because this class's own Crush returns at once when an
    // explosion is scheduled.
    FragileBlockCombined::Crush();
    // Crushing is refused while the next castle settles, but a keg that has gone off cannot stay.
    DestroyBlock();
}

// In a replay the default radius of 10 shrinks to 5, and the contact record, the statistics and
// the nudges are left out.
void BombBlockCombined::Blast(const Vec3& center) {
    PhysicsUtils::EmulateExplosion(center, explosionRadius * (kinematic ? ReplayRadiusShare : 1), epicenterDamage,
                                   explosionForce, PhysicsUtils::CastleAndChunks(), Get<RigidBody>(), !kinematic);
    if (kinematic) {
        return;
    }
    Vec3 point = center;
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] += Random::Range(-CenterJitter, CenterJitter);
    }
    // Must be stored before Explode breaks the block, since LaunchChunk reads the last blow. The
    // default force of 150 is recorded as a speed of 150 / 450, about 0.33.
    lastContactInfo.Set(point, Axis::Right * explosionForce / ForcePerContactSpeed, BlastImpulse);
    ++Engine::GameState().stats.bombsDetonatedRaw;
    NudgeCharactersSoon();
}

void BombBlockCombined::InitChunk(CastleBlock& chunk) {
    // The base goes first because it may set a velocity of its own, which the line below replaces.
    // With the default multiplier, a chunk 2 units from the centre flies off at 50 units a second.
    FragileBlockCombined::InitChunk(chunk);
    if (auto* body = chunk.Get<RigidBody>()) {
        body->SetVelocity((chunk.Position() - Position()) * chunk_explosion_force_mult);
    }
}

}  // namespace pelto
