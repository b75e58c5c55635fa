#pragma once

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// The base of what special ammunition does at its first contact: it acts, shows an effect there and goes.
class OrbSpawn : public Component, public IRecyclable {
public:
    float effect_lifetime = 3;  ///< Seconds.
    float destroy_delay = 0;    ///< Seconds from acting until the projectile goes.
    Template effect;
    bool kinematic = false;  ///< Ignores contacts.

    void Describe(Fields& fields) override;
    void Restart() override { _spawned = false; }
    void Shutdown() override {}
    void OnContact(const Contact& contact) override;

protected:
    virtual void DestroyProjectile();
    virtual void OnCollisionCallback(const Contact&) {}

    bool _spawned = false;
};

}  // namespace pelto
