#pragma once

#include "weapons/impacts/OrbSpawn.h"
#include "weapons/projectiles/INeedSecondTap.h"

namespace pelto {

/// A bomb that goes off at the second tap, or by itself a while after it has landed.
class OrbSpawnDelayedExplosion final : public OrbSpawn, public INeedSecondTap {
public:
    float radius = 3;
    float force = 3;
    float damage = 3;
    float maxLifetime = 5;  ///< Seconds from its first contact.
    Template explosionEffect;

    void Describe(Fields& fields) override;
    void Shutdown() override { CancelCall("Explode"); }
    bool HasBeenDeactivated() const override { return false; }
    void SecondTap() override { Explode(); }

    void Explode();

private:
    void DestroyProjectile() override {}
    void OnCollisionCallback(const Contact& contact) override;
};

}  // namespace pelto
