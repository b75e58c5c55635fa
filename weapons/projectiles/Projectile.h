#pragma once

#include <vector>

#include "core/data/CardType.h"
#include "core/data/info/DataProjectileUpgradeParams.h"
#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

class CastleBlock;
class HealthPoints;
class ParticleTrail;
class RigidBody;

/// Every thrown object. It turns its contacts with blocks into damage and score, and while it is fast and has hit
/// points left it punches through what it breaks. Special ammunition adds behaviours of its own beside it.
///
/// It flies as a capsule lying along z, so that it cannot miss a castle in depth, and becomes its true shape soon after
/// its first hit.
class Projectile : public Component, public IRecyclable {
public:
    CardType type = CardType::Stone;
    float damageThreshold = 0.2f;       ///< A contact that does less damage does none.
    float minPenetratingVelocity = 20;  ///< Units a second from which it tries to go through a block.
    float hitStrength = 2;              ///< Hit points that a block loses for each of its own.
    int spawnCount = 1;                 ///< Projectiles in a volley.
    float lifetime = 8;                 ///< Seconds from its first collision until it goes.
    float defaultCapsuleHeight = 11;    ///< Units of depth that it sweeps.
    Template hitEffect;
    Template hitEffectNight;
    bool noDamage = false;             ///< Its contacts are left to its other components.
    bool worksAfterCollision = false;  ///< Another component says when its work is done.
    bool dropParticlesAtShutdown = true;
    float boostMultiplier = 1.2f;  ///< Factor of mass and hit points in boost mode.
    Template selfFirePrefab;
    Template boostExplosionEffect;
    float scatterQuotient = 1;  ///< Scales the spread of a volley.
    bool rotate_to_identity = false;
    bool skipEndOfWorldCheck = false;
    bool kinematic = false;  ///< A replayed shot, which vanishes at its first contact.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { Worked(); }
    void Restart() override;
    void Shutdown() override;

    /// Some launched projectile has yet to land.
    static bool NotCollidedExists();
    /// Counts it as in flight until it collides, works or goes. One projectile stands for a whole volley.
    void Launched();
    void Worked();
    /// Until its next restart it only sits in a launcher to be looked at.
    void PutOnDisplay();
    /// Until its next restart it is `kinematic`, and the special behaviours of its kind are switched off.
    void MakeReplayCopy();
    bool IsOnDisplay() const { return _on_display; }

    /// Changes at every restart, so that whoever holds it can tell that the pool has reused it.
    int Id() const { return _id; }
    bool HasWorked() const { return _has_worked; }
    void SetHasWorked(bool worked);
    bool HasCollided() const { return _collided; }
    void SetHasCollided(bool collided) { _collided = collided; }
    /// It is back in its pool.
    bool HasBeenDestroyed() const { return _destroyed; }
    /// Its fastest velocity of the last few frames: what it had before the contact that is being reported.
    const Vec3& CurrentVelocity() const { return current_velocity; }
    float HitStrength() const { return hitStrength * _upgrade_params.hitStrengthMultiplier; }
    const DataProjectileUpgradeParams& UpgradeParams() const { return _upgrade_params; }
    float GetRadius() const;
    const Template& GetHitEffect() const;

    ParticleTrail* Trail() const { return _trail; }
    void StartTrail();
    /// Switches between the capsule and the sphere or box.
    void EnableSphereCollider(bool enable = true);

    /// Makes it heavier and sets it alight, to explode at its first collision.
    void BoostMode();
    bool InBoostMode() const { return _boost_mode && !_boost_exploded; }
    void BoostExplode(bool no_damage);

private:
    struct Sample {
        float time = 0;
        Vec3 velocity;
    };

    void ApplyUpgrades();
    void TrackPeakVelocity();
    bool HasLeftTheWorld() const;

    /// Gives true when the projectile goes on through the block.
    bool Strike(CastleBlock& block, const Contact& contact);
    float DamageTo(const CastleBlock& block, const Contact& contact) const;
    void ReportFirstHit(CastleBlock& block);
    bool PenetratingHit(CastleBlock& block, float damage);
    void Hit(CastleBlock& block, float damage);
    void OnFirstCollision();
    void ScheduleDestroy();

    Ref<HealthPoints> _hp;
    Ref<RigidBody> _body;
    Ref<ParticleTrail> _trail;
    Ref<SceneObject> _boost_fire;
    std::vector<Ref<Component>> _silenced;  ///< By `MakeReplayCopy`.
    DataProjectileUpgradeParams _upgrade_params;
    float _default_mass = 1;
    float _default_hp = 1;
    float _default_lifetime = 0;
    Vec3 current_velocity;
    std::vector<Sample> _recent;
    int _id = 0;
    int _not_collided_inc = 0;
    bool _capsule_disabled = false;
    bool _destroyed = false;
    bool _boost_mode = false;
    bool _boost_exploded = false;
    bool _collided = false;
    bool _direct_hit_reported = false;
    bool _has_worked = false;
    bool _on_display = false;
};

}  // namespace pelto
