#pragma once

#include "weapons/impacts/OrbSpawn.h"

namespace pelto {

/// Starts a shock in the first metal or flesh that its first contact touches.
class OrbSpawnElectricShock final : public OrbSpawn {
private:
    void OnCollisionCallback(const Contact& contact) override;
};

}  // namespace pelto
