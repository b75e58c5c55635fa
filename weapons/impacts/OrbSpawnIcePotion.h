#pragma once

#include "weapons/impacts/OrbSpawn.h"

namespace pelto {

/// Freezes every block around the place where it breaks.
class OrbSpawnIcePotion final : public OrbSpawn {
public:
    float radius = 4;

    void Describe(Fields& fields) override {
        OrbSpawn::Describe(fields);
        fields("radius", radius);
    }

private:
    void OnCollisionCallback(const Contact& contact) override;
};

}  // namespace pelto
