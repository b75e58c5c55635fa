/*
 * Sets blocks up and turns contacts into damage. Init looks up the components and settings, and
 * SetVolumeAndMass derives mass and hit points from them. OnContact filters a contact, converts
 * its impulse to damage, records the blow, gives the score and passes the damage to TakeDamage,
 * which crushes a block with no hit points left. The blow has to be recorded before the damage is
 * dealt, because crushing uses it to launch the chunks. The brick and chunk totals are shared by
 * all blocks.
 */
#include "castle/blocks/CastleBlock.h"

#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BlockTally.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/forces/PhysicsUtils.h"
#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "core/utils/CommonUtils.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr float ChunkMassShare = 0.25f;  ///< Chunks are light, so that rubble does not go on breaking things for ever.
constexpr float HitPointsPerMass = 0.25f;
constexpr float ImpulsePerDamage = 60;
constexpr float MinDamagingSpeed = 2;  ///< Units a second.
constexpr float MinContactDamage = 0.1f;
constexpr float DeadlyFactor = 5;
constexpr float LabelOffset = 0.5f;  ///< Units from the point of contact.
constexpr float ComicWordChance = 0.04f;

// A heavy block that takes this much damage at once jolts everything around it.
constexpr float HeavyHitDamage = 5;
constexpr float HeavyHitShake = 0.1f;
constexpr float HeavyHitRadius = 8;
constexpr float HeavyHitEpicenterDamage = 2;
constexpr float HeavyHitForce = 75;

Resettable<BlockTally> tally;

}  // namespace

BlockTally& BlockTally::Shared() {
    return *tally;
}

int CastleBlock::InitialBrickCount() {
    return tally->initialBricks;
}

int CastleBlock::CurrentInitialBrickCount() {
    return tally->standingBricks;
}

void CastleBlock::SetInitialBrickCount(int count) {
    tally->initialBricks = tally->standingBricks = count;
}

int CastleBlock::CurrentChunkCount() {
    return tally->chunks;
}

void CastleBlock::ResetChunkCount() {
    tally->chunks = 0;
    // Each counted block remembers the run it was counted in. A new run number makes the old marks
    // stale, so the later loss of those blocks cannot pull the new count below zero.
    ++tally->chunkRun;
}

void CastleBlock::Describe(Fields& fields) {
    fields("info", info);
    fields("id", id);
    fields("initialBrick", initialBrick);
    fields("kinematic", kinematic);
    fields("fireEmissionSize", fireEmissionSize);
    fields("deadlyForCharacter", deadlyForCharacter);
    fields("nonflammable", nonflammable);
    fields("unbreakable", unbreakable);
    fields("skipFromBuildUp", skipFromBuildUp);
    fields("loadBearing", loadBearing);
    fields("durabilityMultiplier", durabilityMultiplier);
    fields("massMultiplier", massMultiplier);
    fields("crushEffectOverride", crushEffectOverride);
    fields("crushScore", crushScore);
    fields("goldRewardType", goldRewardType);
    fields("puffDelay", puffDelay);
    fields("dontPurify", dontPurify);
    fields("destroy_sounds", destroy_sounds);
}

void CastleBlock::OnDisable() {
    // The delayed calls made here and in CrushWithForce capture this block, so they must not
    // outlast its time in use.
    CancelCalls();
}

void CastleBlock::Init(bool skipSettleStep) {
    // The cached body doubles as the mark of an initialised block.
    if (_body) {
        return;
    }
    _body = Get<RigidBody>();
    _hp = Object().GetOrAdd<HealthPoints>();
    _collider = Get<Collider>();
    _prototype = Get<BlockPrototype>();
    if (!info) {
        CommonUtils::Print("NULL INFO!", Name());
        return;
    }
    _is_character = Object().HasTag(Consts::CharacterTag);
    ResetDurability();
    // Either flag is enough: a material that can break does not undo a block's own unbreakable
    // setting.
    unbreakable |= info->unbreakable;
    PhysicsUtils::SetPhysicsSharedMaterial(Object(), info->physicsMaterial);
    if (!skipSettleStep) {
        EnableSettleStep();
    }
    if (initialBrick) {
        _transform_data.Serialize(Object());
        ObjectPool::Cache(GetCrushParticleSystem());
    }
}

void CastleBlock::SetVolumeAndMass() {
    // A positive volume means that the block has been weighed already, so later calls change
    // neither its mass nor its hit points.
    if (volume > 0 || !info || !_body) {
        return;
    }
    volume = PhysicsUtils::CalcVolume(Object());
    // With volume 4, density 2 and a mass multiplier of 1, a brick weighs 8 and a chunk 2. At
    // durability 3 that gives 8 * 3 * 0.25 = 6 hit points for the brick and 1.5 for the chunk.
    _body->SetMass(volume * massMultiplier * info->density * (initialBrick ? 1 : ChunkMassShare));
    _hp->SetFullHP(_body->Mass() * _durability * HitPointsPerMass);
}

void CastleBlock::ResetDurability() {
    if (info) {
        // The product is cached, so a change to durabilityMultiplier has no effect on damage until
        // this runs again.
        _durability = info->durability * durabilityMultiplier;
    }
}

void CastleBlock::CopyParams(const CastleBlock& from) {
    durabilityMultiplier = from.durabilityMultiplier;
    massMultiplier = from.massMultiplier;
    deadlyForCharacter = from.deadlyForCharacter;
    unbreakable = from.unbreakable;
    skipFromBuildUp = from.skipFromBuildUp;
    loadBearing = from.loadBearing;
    nonflammable = from.nonflammable;
    kinematic = from.kinematic;
    if (!from.kinematic && from._body && _body) {
        _body->SetConstraints(from._body->Constraints());
        _body->SetKinematic(from._body->IsKinematic());
    }
}

void CastleBlock::Reset() {
    // Without a cached body Init will run again, and with a volume of zero SetVolumeAndMass will
    // weigh the chunk afresh.
    _body = nullptr;
    volume = 0;
    lastContactInfo = {};
    _onFire = _fallen = _invincible = kinematic = false;
    _state = State::Normal;
    _spawnedChunks.clear();
    // A chunk is weighed before it copies these, so it would otherwise be weighed by those of its last block.
    durabilityMultiplier = massMultiplier = 1;
}

Vec3 CastleBlock::Center() const {
    const Collider* collider = Get<Collider>();
    return collider ? collider->WorldBounds().Center() : Position();
}

bool CastleBlock::IsInPlay() const {
    // Blows count for nothing while the castle is stabilizing or before shotsBeenMade is set.
    return info && !unbreakable && !_invincible && !Engine::stabilizing && Engine::shotsBeenMade;
}

bool CastleBlock::CanBeCrushed() const {
    // A block that is waiting to puff or to stop is no longer Normal, so further damage passes it
    // by.
    return _state == State::Normal && IsInPlay();
}

bool CastleBlock::CanBurn() const {
    using enum BlockMaterial;
    // The state is not tested here, so unlike crushing, burning is still possible for a block that
    // waits to puff.
    return IsInPlay() && !nonflammable && (info->material == Wood || info->material == Bomb || info->material == Flesh);
}

bool CastleBlock::CanBeElectrocuted() const {
    return info && (info->material == BlockMaterial::Metal || info->material == BlockMaterial::Flesh);
}

void CastleBlock::SetInvincibilityPeriod(float seconds) {
    _invincible = true;
    // A new period replaces the old one. If 5 seconds are asked for when 1 second of an earlier
    // period is left, the old call would otherwise end the protection after that 1 second.
    CancelCall("RemoveInvincibility");
    CallAfter("RemoveInvincibility", seconds, [this] { RemoveInvincibility(); });
}

float CastleBlock::CalcDamage(float impulse) const {
    // An impulse of 600 against a durability of 2 does 600 / 60 / 2 = 5 damage. The durability
    // must not be zero.
    return impulse / ImpulsePerDamage / _durability;
}

void CastleBlock::TakeDamage(float damage) {
    if (!CanBeCrushed() || !_hp) {
        return;
    }
    _hp->TakeDamage(damage);
    if (!_hp->IsAlive()) {
        Crush();
    }
}

void CastleBlock::ScoreDamage(float damage, const Vec3& point, SceneObject* labelParent) {
    if (info && _hp) {
        EffectFactory::CalcScoreFromDamage(*this, point, damage, _hp->hp, labelParent, info->scorePrefab);
    }
}

void CastleBlock::OnContact(const Contact& contact) {
    if (IgnoresContact(contact)) {
        return;
    }
    const float impulse = Length(contact.impulse);
    // Relies on the contact having at least one point.
    const Vec3 labelPoint = contact.points.front().point + contact.points.front().normal * LabelOffset;
    const bool deadly = _is_character && IsDeadly(contact);
    float damage = CalcDamage(impulse);
    // Tested before the deadly factor is applied: an impulse of 120 at durability 1 does 2 damage
    // and jolts nothing, even if the factor then raises it to 10.
    if (damage > HeavyHitDamage && _body->Mass() > Consts::MinCameraShakeMass) {
        ShakeSurroundings();
    }
    lastContactInfo.velocityVector = {};
    damage *= deadly ? DeadlyFactor : 1;
    // The jolt may have set off a bomb that has already finished this block.
    if (damage < MinContactDamage || HasBeenDestroyed()) {
        return;
    }
    lastContactInfo.Set(contact.points.front().point, contact.relativeVelocity, impulse);
    // The score is measured against the hit points still left, so it must come before TakeDamage
    // lowers them.
    ScoreDamage(damage, labelPoint, Engine::EffectParent());
    TakeDamage(damage);
    if (HasBeenDestroyed() && CosmeticRandom::Chance(ComicWordChance)) {
        EffectFactory::ThrowRandomComicMessage(*this, labelPoint, Engine::EffectParent());
    }
}

bool CastleBlock::IgnoresContact(const Contact& contact) const {
    if (kinematic || !_body || !CanBeCrushed()) {
        return true;
    }
    // A projectile deals its own damage.
    if (contact.object->HasTag(Consts::ProjectileTag) || contact.object->Layer() == Consts::ParticleLayerId) {
        return true;
    }
    // A load-bearing block skips the speed test, so that slow but heavy pressure can still break
    // it.
    return !loadBearing && Length(contact.relativeVelocity) < MinDamagingSpeed;
}

bool CastleBlock::IsDeadly(const Contact& contact) {
    const CastleBlock* other = PhysicsUtils::TryGetCastleBlock(&contact.collider->Object());
    // Chunks inherit deadlyForCharacter through CopyParams; the initialBrick test keeps rubble
    // from being as deadly as the block it came from.
    return other && other->initialBrick && other->deadlyForCharacter;
}

void CastleBlock::ShakeSurroundings() {
    Engine::ShakeCamera(HeavyHitShake);
    PhysicsUtils::EmulateExplosion(Position(), HeavyHitRadius, HeavyHitEpicenterDamage, HeavyHitForce,
                                   LayerMask::Of({Consts::CastleLayerID}), _body, true);
}

}  // namespace pelto
