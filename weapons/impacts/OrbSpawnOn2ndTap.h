#pragma once

#include "core/sound/Sounds.h"
#include "weapons/impacts/OrbSpawn.h"
#include "weapons/projectiles/INeedSecondTap.h"

namespace pelto {

/// Turns into other projectiles at the second tap, or where it lands. They start at rest, and the camera follows the
/// first of them.
class OrbSpawnOn2ndTap final : public OrbSpawn, public INeedSecondTap {
public:
    float maxLifetime = 5;        ///< Seconds that it lasts after its first contact.
    float spawnMaxLifetime = -1;  ///< Seconds that each new projectile lasts. Negative: as long as it likes.
    SoundClip tap_sound;
    Template spawn;
    int count = 1;
    bool randomizeRotation = false;
    Vec3 rotationLimits;  ///< Degrees: the whole range about each axis.
    Template spawnEffect;
    float spawnEffectLifetime = 2;
    bool applySpawnCallback = false;     ///< Tells each new projectile's `ISpawnCallback`.
    bool deactivateOnCollision = false;  ///< Refuses the tap after a contact.
    bool destroyOnCollision = false;
    bool spawnOnCollision = false;
    bool use_position_list = false;            ///< Exactly three start one above the other, and not at random.
    float scatter = 5;                         ///< Units between those three.
    float deactivation_time_on_collision = 0;  ///< Seconds from the contact for which the game still awaits the tap.

    void Describe(Fields& fields) override;
    void OnDisable() override { CancelCalls(); }
    void Restart() override;
    bool HasBeenDeactivated() const override;
    void SecondTap() override;

    void Spawn();
    void LifetimeExpired();

private:
    void DestroyProjectile() override;
    void OnCollisionCallback(const Contact& contact) override;
    Quat SpawnRotation() const;
    Vec3 SpawnOffset(int index) const;
    void SendOff(SceneObject& child, bool followed);

    bool _collided = false;
    bool _tapped = false;
    float _collision_time = 0;
};

}  // namespace pelto
