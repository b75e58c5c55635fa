/*
 * Runs a projectile's life from pool to pool: setup, flight, boost, replay and shutdown.
 * `OnCreate` records the base values once, and `Restart` rebuilds the state from them at each
 * reuse. In flight, the physics step keeps the peak velocity that the contact handling relies on,
 * and removes a projectile that leaves the world. Launching and working also keep a count, shared
 * by the projectiles, of those still in flight.
 */
#include "weapons/projectiles/Projectile.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/CastleCamera.h"
#include "battle/rewards/Card.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/widgets/BlackStripesController.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/blocks/ICrushListener.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/modifiers/Decorator.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/Recycle.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/projectiles/ParticleTrail.h"

namespace pelto {
namespace {

constexpr float LargestFirstId = 10000;
constexpr float PeakWindowFrames = 5;

constexpr float BoostShake = 0.5f;
constexpr float BoostBlastRadius = 4;
constexpr float BoostBlastDamage = 10;
constexpr float BoostBlastForce = 2000;
constexpr float BoostBlastEffectSeconds = 2.5f;

// Each projectile adds at most one to this, and remembers in `_not_collided_inc` whether it has.
struct InFlight {
    int count = 0;
};
Resettable<InFlight> inFlight;

}  // namespace

void Projectile::Describe(Fields& fields) {
    fields("type", type);
    fields("damageThreshold", damageThreshold);
    fields("minPenetratingVelocity", minPenetratingVelocity);
    fields("hitStrength", hitStrength);
    fields("spawnCount", spawnCount);
    fields("lifetime", lifetime);
    fields("defaultCapsuleHeight", defaultCapsuleHeight);
    fields("hitEffect", hitEffect);
    fields("hitEffectNight", hitEffectNight);
    fields("noDamage", noDamage);
    fields("worksAfterCollision", worksAfterCollision);
    fields("dropParticlesAtShutdown", dropParticlesAtShutdown);
    fields("boostMultiplier", boostMultiplier);
    fields("selfFirePrefab", selfFirePrefab);
    fields("boostExplosionEffect", boostExplosionEffect);
    fields("scatterQuotient", scatterQuotient);
    fields("rotate_to_identity", rotate_to_identity);
    fields("skipEndOfWorldCheck", skipEndOfWorldCheck);
    fields("kinematic", kinematic);
}

void Projectile::OnCreate() {
    _hp = Object().GetOrAdd<HealthPoints>();
    _body = Object().GetOrAdd<RigidBody>();
    _trail = Get<ParticleTrail>();
    // A random start makes it unlikely that two objects carry the same number; `Restart` counts up
    // from it.
    _id = RoundToInt(CosmeticRandom::Value() * LargestFirstId);
    // These must be read before any upgrade is applied, since the upgrades multiply them.
    _default_mass = _body->Mass();
    _default_hp = _hp->hp;
    _default_lifetime = lifetime;
}

void Projectile::Restart() {
    ++_id;
    kinematic = _on_display = _destroyed = false;
    _boost_mode = _boost_exploded = false;
    _collided = _direct_hit_reported = _capsule_disabled = _has_worked = false;
    current_velocity = Vec3(0);
    _recent.clear();
    // Switches back on what `MakeReplayCopy` silenced and empties the list. A component may have
    // gone in the meantime, hence the check.
    for (Component* behaviour : std::exchange(_silenced, {})) {
        if (behaviour) {
            behaviour->SetEnabled(true);
        }
    }

    Object().SetLayer(Consts::BulletLayerID);
    PhysicsUtils::EnablePhysics(Object(), true, false);
    // Every flight begins as the capsule, even if the last one ended in the true shape.
    EnableSphereCollider(false);
    ApplyUpgrades();

    if (CapsuleCollider* capsule = Get<CapsuleCollider>()) {
        const Sublevel* sublevel = CurrentSublevel();
        // A height of 11 becomes 5.5 where the sublevel asks for half; with no sublevel it stays
        // whole.
        capsule->SetHeight(sublevel && sublevel->useHalfCapsule ? defaultCapsuleHeight / 2 : defaultCapsuleHeight);
    }
}

// Works from the recorded defaults, so reuse does not compound the factors: a mass of 2 with a
// multiplier of 1.5 is 3 at every restart, not 4.5 at the second. It also wipes out the extra mass
// and hit points of boost mode.
void Projectile::ApplyUpgrades() {
    const Card* card = Card::Get(type);
    _upgrade_params = card ? card->GetAmmoUpgradeParams() : DataProjectileUpgradeParams();
    _body->SetMass(_default_mass * _upgrade_params.massMultiplier);
    _hp->SetFullHP(_default_hp * _upgrade_params.HPMultiplier);
    lifetime = _default_lifetime * _upgrade_params.lifetimeMultiplier;
}

void Projectile::Shutdown() {
    if (_trail) {
        _trail->DisengageTrail();
    }
    kinematic = false;
    _destroyed = true;
    // `Hit` may have left this call waiting. If it outlived the shutdown, it could turn the next
    // flight's capsule into the true shape too early.
    CancelCall("EnableSphereCollider");

    for (ICrushListener* listener : Object().FindAll<ICrushListener>()) {
        listener->OnCrushed();
    }
    // Only a fire still attached here goes back to the pool; one that has moved to another parent
    // is left alone.
    if (SceneObject* fire = std::exchange(_boost_fire, nullptr); fire && fire->Parent() == &Object()) {
        ObjectPool::Destroy(fire);
    }
    // A projectile that was only on display vanishes without particles.
    if (dropParticlesAtShutdown && !_on_display) {
        EffectFactory::Create(GetHitEffect(), Position(), true, -1);
    }

    _body->SetVelocity(Vec3(0));
    _body->SetAngularVelocity(Vec3(0));
    // Takes a projectile that never landed out of the flight count, so that `NotCollidedExists`
    // does not stay true for it.
    Worked();
}

void Projectile::PutOnDisplay() {
    _on_display = true;
    PhysicsUtils::EnablePhysics(Object(), false, true);
}

void Projectile::MakeReplayCopy() {
    kinematic = true;
    for (IRecyclable* part : Object().FindAll<IRecyclable>()) {
        auto* behaviour = dynamic_cast<Component*>(part);
        // An effect that rides on it goes back to a pool of its own.
        const bool own = behaviour->Object().FindAbove<Recycle>() == Get<Recycle>();
        // The projectile itself stays enabled, as it has to end the replay at a contact. Parts
        // that were already off are not listed, so `Restart` does not switch them on by mistake.
        if (own && behaviour != this && behaviour->IsEnabled()) {
            behaviour->SetEnabled(false);
            _silenced.emplace_back(behaviour);
        }
    }
}

// A hook is a trigger, and has no contacts to end its replay.
void Projectile::OnTriggerEnter(Collider& other) {
    if (kinematic && !other.IsTrigger()) {
        EffectFactory::Destroy(&Object());
    }
}

bool Projectile::NotCollidedExists() {
    return inFlight->count > 0;
}

void Projectile::Launched() {
    // The first call adds 1 - 0 = 1, and a repeated one adds 1 - 1 = 0.
    inFlight->count += 1 - std::exchange(_not_collided_inc, 1);
}

void Projectile::Worked() {
    // Takes off what `Launched` added and leaves zero, so collision, disabling and shutdown can
    // all call it for the same flight.
    inFlight->count -= std::exchange(_not_collided_inc, 0);
}

// Passing false clears the flag but does not put the projectile back in the flight count.
void Projectile::SetHasWorked(bool worked) {
    _has_worked = worked;
    if (worked) {
        Worked();
    }
}

void Projectile::OnPhysicsStep() {
    if (!Engine::weaponManager || _body->IsKinematic() || kinematic) {
        return;
    }
    TrackPeakVelocity();
    if (!skipEndOfWorldCheck && HasLeftTheWorld()) {
        EffectFactory::Destroy(&Object());
    }
}

void Projectile::TrackPeakVelocity() {
    // At 60 frames a second this is about 0.083 s. The lower bound of 1 avoids a division by zero.
    const float window = PeakWindowFrames / static_cast<float>(std::max(Engine::GameState().ui.target_fps, 1));
    // The window slides: one that began afresh could forget the approach between a contact and its report, which can
    // come a step late, and a hit on a low quality setting would then do a quarter of its damage.
    std::erase_if(_recent, [window](const Sample& sample) { return sample.time + window < Clock::Now(); });
    // Added before the search below, which needs at least one sample.
    _recent.push_back({Clock::Now(), _body->Velocity()});
    // Speeds of 30, 32 and 5 give the velocity of the 32 sample, so a sudden stop does not hide
    // the speed of the approach.
    current_velocity =
        std::ranges::max(_recent, {}, [](const Sample& sample) { return Length(sample.velocity); }).velocity;
}

// A projectile may climb as high as it likes; only the bottom and the two sides count. Without a
// camera view just the bottom is checked.
bool Projectile::HasLeftTheWorld() const {
    const Vec3 position = Position();
    if (position.y < Consts::EndOfWorldY) {
        return true;
    }
    const CastleCamera* view = Engine::camera ? Engine::camera->CastleCamera() : nullptr;
    return view && (position.x < view->GetWorldLeftX() - view->padding / 2 ||
                    position.x > view->GetWorldRightX() + view->padding / 2);
}

// Prefers a sphere, then takes the x size of a box, and gives 1 if it finds neither.
float Projectile::GetRadius() const {
    if (const SphereCollider* sphere = Object().Find<SphereCollider>(Search::All)) {
        return sphere->Radius();
    }
    const BoxCollider* box = Object().Find<BoxCollider>(Search::All);
    return box ? box->Size().x : 1;
}

const Template& Projectile::GetHitEffect() const {
    return Engine::IsNight() ? hitEffectNight : hitEffect;
}

void Projectile::StartTrail() {
    if (_trail) {
        _trail->StartTrail();
    }
}

// The capsule is always set opposite to the true shape, so the two are not enabled together. A box
// is switched only where there is no sphere.
void Projectile::EnableSphereCollider(bool enable) {
    if (CapsuleCollider* capsule = Get<CapsuleCollider>()) {
        capsule->SetEnabled(!enable);
    }
    if (SphereCollider* sphere = Get<SphereCollider>()) {
        sphere->SetEnabled(enable);
    } else if (BoxCollider* box = Get<BoxCollider>()) {
        box->SetEnabled(enable);
    }
}

// Multiplies the current, already upgraded values, so a second call before a restart would
// compound them. `_boost_mode` stays set after the blast, and `ScheduleDestroy` then halves the
// lifetime, for example from 8 s to 4.
void Projectile::BoostMode() {
    _boost_mode = true;
    _boost_exploded = false;
    _body->SetMass(_body->Mass() * boostMultiplier);
    _hp->SetFullHP(_hp->hp * boostMultiplier);

    if (!_boost_fire) {
        _boost_fire = ObjectPool::Create(selfFirePrefab, &Object(), Position(), Quat());
    }
    if (_boost_fire) {
        _boost_fire->SetActive(true);
    }
}

void Projectile::BoostExplode(bool no_damage) {
    // From here `InBoostMode` is false, so the first collision does not set off a second blast.
    _boost_exploded = true;
    Engine::ShakeCamera(BoostShake);
    const PlayWindowUI* window = Engine::gameUIController ? Engine::gameUIController->playWindow.Get() : nullptr;
    if (window && window->blackStripes) {
        window->blackStripes->Object().SetActive(false);
    }

    const Vec3 center = _body->WorldCenterOfMass();
    // Without damage the blast still pushes things with its full force.
    PhysicsUtils::EmulateExplosion(center, BoostBlastRadius, no_damage ? 0 : BoostBlastDamage, BoostBlastForce,
                                   PhysicsUtils::CastleAndChunks(), _body, true);
    EffectFactory::Create(boostExplosionEffect, center, false, BoostBlastEffectSeconds);

    // Letting go of the fire first keeps `Shutdown` from returning it to the pool a second time.
    SceneObject* fire = std::exchange(_boost_fire, nullptr);
    if (Decorator* flames = fire ? fire->Get<Decorator>() : nullptr) {
        // A fire with a `Decorator` ends through its own crush handling; the pool takes back any
        // other directly.
        flames->OnCrushed();
    } else {
        ObjectPool::Destroy(fire);
    }
}

}  // namespace pelto
