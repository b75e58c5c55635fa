#pragma once

#include "platform/scene/ComponentTypes.h"

/// Makes a component known to templates under the name of its class.
#define PELTO_COMPONENT(Type) ComponentTypes::Register<Type>(#Type)

namespace pelto {

void RegisterPlatformComponents();
void RegisterPhysicsComponents();
void RegisterRenderComponents();
void RegisterCoreComponents();
void RegisterLevelComponents();
void RegisterCastleComponents();
void RegisterJointAndGroundComponents();
void RegisterWeaponsComponents();
void RegisterBattleComponents();
void RegisterBattleUiComponents();
void RegisterMetaComponents();

}  // namespace pelto
