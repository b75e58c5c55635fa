#pragma once

#include <string>

#include "core/pool/IRecyclable.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Explodes where it first meets the castle or the ground. If it meets anything else first, such as rubble, it is a
/// dud.
class OrbSpawnExplosion final : public Component, public IRecyclable {
public:
    Template effect;
    float radius = 3;
    float force = 3;
    float damage = 3;
    bool dontDestroy = false;  ///< The projectile outlasts its blast.
    std::string ammo_type;     ///< For the analytics report.

    void Describe(Fields& fields) override;
    void Restart() override { _spawned = false; }
    void Shutdown() override {}
    void OnContact(const Contact& contact) override;

private:
    bool _spawned = false;
};

}  // namespace pelto
