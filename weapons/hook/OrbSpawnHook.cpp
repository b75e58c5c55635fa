/*
 * Runs a hook through one life: a cable while it flies, one grab at the first trigger contact, a
 * wait, and the haul back. OnTriggerEnter fills the directly grabbed bodies and, through their
 * joints, the load. After the delay, Pull throws the load, crushes characters and props among the
 * grabbed bodies, and moves the hook away until it is destroyed. Restart and Shutdown clear the
 * state of that life, so that a reused hook can grab again.
 */
#include "weapons/hook/OrbSpawnHook.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/hook/VerletParticleSystem.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

namespace {

constexpr Vec3 ReturnOffset{-40, 40, 0};  ///< From the launcher.
constexpr float ReturnSeconds = 1;
constexpr Vec3 PushDirection{-1, 0.2f, 0};
constexpr float PushShare = 0.25f;
constexpr float CrushForce = 10;
constexpr char PropTag[] = "Prop";
constexpr float FollowSlack = 0.1f;  ///< Units that the anchor can move without the hook.

Weapon* Launcher() {
    return Engine::weaponManager ? Engine::weaponManager->CurrentWeapon() : nullptr;
}

}  // namespace

void OrbSpawnHook::Describe(Fields& fields) {
    fields("hookRopePrefab", hookRopePrefab);
    fields("poolDelay", poolDelay);
    fields("radius", radius);
    fields("effect", effect);
    fields("retract_sound", retract_sound);
    fields("pull_volume", pull_volume);
    fields("pull_y", pull_y);
    fields("pull_force_per_kg", pull_force_per_kg);
    fields("total_pull_force", total_pull_force);
}

void OrbSpawnHook::Shutdown() {
    // The cable is a pooled object of its own, so it has to be put away along with the hook.
    DestroyHookRope();
    _hooked.clear();
    _hooked_obj = nullptr;
    _load = HookLoad();
}

void OrbSpawnHook::OnUpdate() {
    const auto* projectile = Get<Projectile>();
    if (!Launcher() || !Get<RigidBody>() || (projectile && projectile->IsOnDisplay())) {
        return;
    }
    FollowAnchor();
    // This also retries on the next update if the pool gave no cable.
    if (!_hook_rope) {
        CreateHookRope();
    }
}

void OrbSpawnHook::FollowAnchor() {
    // A crushed chunk lives on in its pool, and comes back as a piece of something else.
    if (!_hooked_obj || !_hooked_obj->IsActive()) {
        _hooked_obj = nullptr;
        return;
    }
    // Translating by the change restores the offset of the grab. If the anchor moves 0.3 units,
    // the hook moves 0.3; a shift of 0.1 or less is left to add up.
    if (const Vec3 moved = calcOffset() - _initial_offset; Length(moved) > FollowSlack) {
        Object().Translate(moved);
    }
}

void OrbSpawnHook::CreateHookRope() {
    _hook_rope = ObjectPool::Create(hookRopePrefab);
    if (auto* cable = _hook_rope ? _hook_rope->Get<VerletParticleSystem>() : nullptr) {
        // The launcher is used unchecked here, because OnUpdate has just made sure that there is
        // one.
        cable->Connect(Launcher()->Object(), Object());
    }
}

void OrbSpawnHook::OnTriggerEnter(Collider& other) {
    // Only the first contact of a life counts, since one hit can enter several triggers.
    if (std::exchange(_triggered, true)) {
        return;
    }
    ReportHit();
    Grab(other);
    EffectFactory::Create(effect, other.ClosestPointOnBounds(Position()), false, -1);
    // This comes last because it may destroy the hook at once.
    Pool();
}

void OrbSpawnHook::ReportHit() const {
    Engine::shotsBeenMade = true;
    Projectile* projectile = Get<Projectile>();
    if (!projectile) {
        return;
    }
    projectile->SetHasWorked(true);
    AnalyticsManager::ReportProjectileHit(projectile, false, Vec3(0), {});
    SoundManager::PlayImpactSound(*projectile, false);
    if (projectile->InBoostMode()) {
        projectile->BoostExplode(true);
    }
}

void OrbSpawnHook::Grab(const Collider& entered) {
    for (const Collider* collider : Physics::OverlapSphere(Position(), radius, PhysicsUtils::CastleAndChunks())) {
        if (collider->AttachedBody() && !collider->IsTrigger() &&
            PhysicsUtils::TryGetCastleBlock(&collider->Object())) {
            _hooked.emplace_back(collider->AttachedBody());
        }
    }
    const CastleBlock* struck = PhysicsUtils::TryGetCastleBlock(&entered.Object());
    // The block that was struck may lie outside the sphere or have been filtered out, so it is
    // added separately, if it can be crushed and has a body of its own.
    RigidBody* body = struck && struck->CanBeCrushed() ? struck->Get<RigidBody>() : nullptr;
    if (body && std::ranges::count(_hooked, body, &Ref<RigidBody>::Get) == 0) {
        _hooked.emplace_back(body);
    }
    // The first body found serves as the anchor. With none, the offset is zero and the hook stays
    // where it is.
    _hooked_obj = _hooked.empty() ? nullptr : &_hooked.front()->Object();
    _initial_offset = calcOffset();

    _load = HookLoad(pull_volume);
    CalculateLinkedObjects();
}

void OrbSpawnHook::CalculateLinkedObjects() {
    for (const RigidBody* grabbed : _hooked) {
        _load.AddChildrenToHooked(grabbed->Object());
    }
}

void OrbSpawnHook::Pool() {
    RigidBody* body = Get<RigidBody>();
    if (!body) {
        return;
    }
    // A hook that lands to the left of the launcher, or has no launcher left, is destroyed without
    // pulling anything.
    if (!Launcher() || Position().x < Launcher()->Position().x) {
        DestroyHook();
        return;
    }
    // Neither gravity nor collisions should move the hook while it waits; FollowAnchor still can.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // Fixed now, so the pull does not need the launcher to exist after the delay.
    _return_point = Launcher()->Position() + ReturnOffset;
    Tween::After(Object(), poolDelay, [this] { Pull(); });
}

void OrbSpawnHook::Pull() {
    // The anchor is about to be thrown. If it were kept, FollowAnchor would drag the hook after
    // it, against the tween below.
    _hooked_obj = nullptr;
    // A slow start keeps it beside its load for as long as both are in view.
    Tween::Move(Object(), _return_point, ReturnSeconds).SetEase(Ease::InQuad).OnComplete(*this, [this] {
        DestroyHook();
    });
    SoundManager::PlayOneShot(retract_sound);
    // Done before the crushing, as TearLoose passes over blocks that are no longer active. By
    // default the push is 1.25 to the left and 0.25 up.
    _load.TearLoose(Vec3(-1, pull_y, 0) * PullSpeed(), PushDirection * (pull_force_per_kg * PushShare));
    CrushUnitsAndProps();
}

float OrbSpawnHook::PullSpeed() const {
    // By default a load of 100 gets a speed of 8 and one of 20 gets 40, while one of 0.5 would get
    // 1600 and is held to 800. If no mass was counted, the fixed 5 avoids a division by zero.
    const float speed = _load.CountedMass() > 0 ? total_pull_force / _load.CountedMass() : pull_force_per_kg;
    return std::min(speed, total_pull_force);
}

void OrbSpawnHook::CrushUnitsAndProps() const {
    for (const RigidBody* body : _hooked) {
        CastleBlock* block =
            body && body->Object().IsActive() ? PhysicsUtils::TryGetCastleBlock(&body->Object()) : nullptr;
        // A body can be listed more than once, and the check for destruction keeps a block from
        // being crushed again. Grabbed blocks without either tag are pulled but not crushed here.
        if (block && !block->HasBeenDestroyed() &&
            (block->Object().HasTag(Consts::CharacterTag) || block->Object().HasTag(PropTag))) {
            block->CrushWithForce(0, CrushForce, block->Position());
        }
    }
}

void OrbSpawnHook::DestroyHook() {
    EffectFactory::Destroy(&Object());
    DestroyHookRope();
}

void OrbSpawnHook::DestroyHookRope() {
    // The reference is cleared as the cable is handed back, so DestroyHook and Shutdown can both
    // call this without returning the same cable twice.
    ObjectPool::Destroy(std::exchange(_hook_rope, nullptr));
}

}  // namespace pelto
