// What a projectile does to the things that it hits.

#include "battle/camera/CameraController.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/events/GameEvents.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/projectiles/ParticleTrail.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr float FreshDamageFactor = 10;  ///< While it has hit points, against anything but sound metal.
constexpr float ImpulsePerSpeed = 3.2f;  ///< Stands in for the measured impulse where that is not trusted.
constexpr float SmallestImpulse = 0.001f;
constexpr float PenetrationMargin = 0.01f;  ///< A share of the damage, so that "just enough" really breaks the block.
constexpr float ClashSpeed = 20;            ///< Units a second from which two projectiles that meet throw up dust.
constexpr float ContactLift = 0.5f;         ///< Chunks fly from this far off the surface.
constexpr float HitEffectSeconds = 2.5f;
constexpr float CapsuleSeconds = 1.5f;  ///< From the first hit until it takes its true shape.

constexpr int NudgeCount = 6;
constexpr float FirstNudgeSeconds = 0.1f;
constexpr float NudgeInterval = 0.5f;

bool TrustsImpulses() {
    constexpr int BestQuality = 3;
    constexpr int SlowFrameRate = 30;
    const DataStateUI& settings = Engine::GameState().ui;
    return settings.quality_level >= BestQuality && settings.target_fps != SlowFrameRate;
}

/// A chunk that is waiting to puff away cannot be crushed, but it can still be knocked out of the way.
bool IsTarget(const CastleBlock* block) {
    return block && (block->CanBeCrushed() || !block->initialBrick) && block->info && block->HP();
}

/// Wakes the defenders now and then, so that none is left asleep on a floor that has gone.
void ScheduleNudges() {
    Sublevel* sublevel = CurrentSublevel();
    for (int nudge = 0; sublevel && nudge < NudgeCount; ++nudge) {
        sublevel->CallAfter("NudgeCharacters", FirstNudgeSeconds + NudgeInterval * static_cast<float>(nudge),
                            [sublevel] { sublevel->NudgeCharacters(); });
    }
}

}  // namespace

void Projectile::OnContact(const Contact& contact) {
    if (kinematic) {
        EffectFactory::Destroy(&Object());
        return;
    }
    if (noDamage || _destroyed) {
        return;
    }

    bool touched = false;
    bool penetrated = false;
    const Collider* previous = nullptr;
    for (const auto& point : contact.points) {
        if (!point.otherCollider || std::exchange(previous, point.otherCollider) == point.otherCollider) {
            continue;
        }
        const SceneObject& other = point.otherCollider->Object();
        if (other.Layer() == Consts::GroundLayerID) {
            SoundManager::PlayImpactSound(*this, true);
        }

        if (CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&other); IsTarget(block)) {
            penetrated = Strike(*block, contact);
            touched = true;
        } else if (!other.Get<Projectile>()) {
            touched = true;
        } else if (Length(contact.relativeVelocity) > ClashSpeed) {
            EffectFactory::Create(GetHitEffect(), Position(), true, -1);
        }
    }

    if (touched && !_collided) {
        OnFirstCollision();
    }
    if (penetrated) {
        _body->SetVelocity(current_velocity);
    }
}

bool Projectile::Strike(CastleBlock& block, const Contact& contact) {
    SoundManager::PlayBounceSound(&block);
    if (block.unbreakable) {
        return false;
    }

    const auto& first = contact.points.front();
    block.lastContactInfo.Set(first.point + first.normal * ContactLift, current_velocity, Length(contact.impulse));
    const float damage = DamageTo(block, contact);
    if (damage < damageThreshold || damage <= 0) {
        return false;
    }

    if (!_capsule_disabled) {
        ReportFirstHit(block);
    }
    block.ScoreDamage(damage, block.Position());
    if (_hp->IsAlive() && Length(current_velocity) >= minPenetratingVelocity) {
        return PenetratingHit(block, damage);
    }
    Hit(block, damage);
    return false;
}

float Projectile::DamageTo(const CastleBlock& block, const Contact& contact) const {
    const float measured = Length(contact.impulse);
    const float impulse =
        TrustsImpulses() && measured >= SmallestImpulse ? measured : Length(current_velocity) * ImpulsePerSpeed;
    const bool yields = block.info->material != BlockMaterial::Metal || block.IsFrozen();
    return block.CalcDamage(impulse) * (yields && _hp->IsAlive() ? FreshDamageFactor : 1);
}

void Projectile::ReportFirstHit(CastleBlock& block) {
    SoundManager::PlayImpactSound(*this, block.Object().Layer() == Consts::GroundLayerID);
    if (!std::exchange(_direct_hit_reported, true)) {
        GameEvents::Dispatch<Events::DirectHit>(&block);
        AnalyticsManager::ReportProjectileHit(this, false, Vec3(0), {});
    }
}

bool Projectile::PenetratingHit(CastleBlock& block, float damage) {
    // Hit points below zero would make the cost negative, and heal the projectile.
    const float blockHP = std::max(block.HP()->hp, 0.0f);
    const float cost = std::min(_hp->hp, blockHP / HitStrength()) + PenetrationMargin * damage;
    const float dealt = cost * HitStrength();
    if (block.DestroyScheduled() && dealt > blockHP) {
        block.PuffImmediately();
        return true;
    }

    const bool through = cost < _hp->hp && dealt >= blockHP;
    Hit(block, cost);
    return through;
}

void Projectile::Hit(CastleBlock& block, float damage) {
    _hp->TakeDamage(damage);
    block.TakeDamage(HitStrength() * damage);
    if (!std::exchange(_capsule_disabled, true)) {
        ScheduleNudges();
        CallAfter("EnableSphereCollider", CapsuleSeconds, [this] { EnableSphereCollider(); });
    }
}

void Projectile::OnFirstCollision() {
    _collided = true;
    Worked();
    ScheduleDestroy();
    if (InBoostMode()) {
        BoostExplode(false);
    }
    if (hitEffect) {
        EffectFactory::Create(GetHitEffect(), _body->WorldCenterOfMass(), true, HitEffectSeconds);
    }
    if (Engine::camera) {
        Engine::camera->CloseZoomMode();
    }
}

void Projectile::ScheduleDestroy() {
    if (_trail) {
        _trail->DisengageTrail();
    }
    if (!worksAfterCollision) {
        SetHasWorked(true);
    }
    EffectFactory::ScheduleDestroy(&Object(), _boost_mode ? lifetime / 2 : lifetime);
    Object().SetLayer(Consts::CastleLayerID);
}

}  // namespace pelto
