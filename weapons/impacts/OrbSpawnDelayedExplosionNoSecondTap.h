#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// A bomb that goes off at its first contact with anything, flying rubble included.
class OrbSpawnDelayedExplosionNoSecondTap final : public Component, public IRecyclable {
public:
    float radius = 3;
    float force = 3;
    float damage = 3;
    Template explosionEffect;
    float effect_lifetime = 3;  ///< Seconds.
    Template effect;            ///< Shown at the point of contact.
    bool kinematic = false;     ///< Ignores contacts.

    void Describe(Fields& fields) override;
    void Restart() override { _spawned = false; }
    void Shutdown() override { _spawned = false; }
    void OnContact(const Contact& contact) override;

    void Explode();

private:
    bool _spawned = false;
};

}  // namespace pelto
