#pragma once

#include "castle/blocks/BombBlockCombined.h"
#include "core/Engine.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {

/// A shot, a fire or a lit bomb is still at work on the castle.
inline bool IsDestructionUnderWay() {
    return (Engine::weaponManager && Engine::weaponManager->HasAmmoJobs()) || BombBlockCombined::BombIsActive();
}

}  // namespace pelto
