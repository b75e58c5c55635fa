#pragma once

#include "weapons/impacts/Impact.h"
#include "weapons/impacts/OrbSpawn.h"

namespace pelto {

/// Sets fire to all that can burn around its first contact.
class OrbSpawnFire : public OrbSpawn {
public:
    float radius = 3;

    void Describe(Fields& fields) override {
        OrbSpawn::Describe(fields);
        fields("radius", radius);
    }

protected:
    void OnCollisionCallback(const Contact& contact) override { Impact::SetFireAround(*this, contact, radius); }
};

}  // namespace pelto
