#pragma once

#include "weapons/impacts/OrbSpawnFire.h"

namespace pelto {

/// A fireball that lights a new fire wherever it bounces, until `destroy_delay` after its first contact.
class OrbSpawnInferno final : public OrbSpawnFire {
public:
    void OnContact(const Contact& contact) override;
};

}  // namespace pelto
