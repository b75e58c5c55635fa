#pragma once

#include "castle/forces/PhysicsUtils.h"
#include "weapons/impacts/Impact.h"
#include "weapons/impacts/OrbSpawn.h"

namespace pelto {

/// Shoves everything away from the place where it lands, without damaging it.
class OrbSpawnShockwave final : public OrbSpawn {
public:
    float radius = 3;
    float force = 1000;

    void Describe(Fields& fields) override {
        OrbSpawn::Describe(fields);
        fields("radius", radius);
        fields("force", force);
    }

private:
    void OnCollisionCallback(const Contact&) override {
        Impact::Explode(*this, Position(), {radius, 0, force}, PhysicsUtils::CastleAndChunks());
    }
};

}  // namespace pelto
