#pragma once

#include "castle/blocks/BombBlockCombined.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/elements/FireDecorator.h"
#include "core/Engine.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {

/// A shot, a fire, a shock or a lit bomb is still at work on the castle.
inline bool IsDestructionUnderWay() {
    return (Engine::weaponManager && Engine::weaponManager->HasAmmoJobs()) || BombBlockCombined::BombIsActive() ||
           FireDecorator::ActiveCount() > 0 || ElectricSpread::Active();
}

}  // namespace pelto
