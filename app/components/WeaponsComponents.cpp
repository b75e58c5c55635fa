#include "app/components/Components.h"
#include "weapons/ammo/AmmoBox.h"
#include "weapons/ammo/AmmoJob.h"
#include "weapons/ammo/BoostSpawner.h"
#include "weapons/effects/EffectDeactivateByTime.h"
#include "weapons/effects/EffectModifier.h"
#include "weapons/effects/Particle3D.h"
#include "weapons/effects/ParticleAmountIncreaser.h"
#include "weapons/effects/ParticleSystemParams.h"
#include "weapons/effects/ScoreParticle.h"
#include "weapons/effects/ShakeCameraOnTrigger.h"
#include "weapons/effects/SpriteSpawner.h"
#include "weapons/effects/XPStarSpawner.h"
#include "weapons/guides/ProjectileAnimation.h"
#include "weapons/guides/ProjectilePathDrawer.h"
#include "weapons/guides/ProjectileTimeline.h"
#include "weapons/launchers/WeaponCannon.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/projectiles/FireballProjectile.h"
#include "weapons/projectiles/ParticleTrail.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

void RegisterWeaponsComponents() {
    PELTO_COMPONENT(BoostSpawner);
    PELTO_COMPONENT(AmmoBox);
    PELTO_COMPONENT(AmmoJob);
    PELTO_COMPONENT(EffectDeactivateByTime);
    PELTO_COMPONENT(EffectModifier);
    PELTO_COMPONENT(Particle3D);
    PELTO_COMPONENT(ParticleAmountIncreaser);
    PELTO_COMPONENT(ParticleSystemParams);
    PELTO_COMPONENT(ScoreParticle);
    PELTO_COMPONENT(ShakeCameraOnTrigger);
    PELTO_COMPONENT(SpriteSpawner);
    PELTO_COMPONENT(XPStarSpawner);
    PELTO_COMPONENT(ProjectileAnimation);
    PELTO_COMPONENT(ProjectilePathDrawer);
    PELTO_COMPONENT(ProjectileTimeline);
    PELTO_COMPONENT(WeaponCannon);
    PELTO_COMPONENT(WeaponManager);
    PELTO_COMPONENT(WeaponTrebuchet);
    PELTO_COMPONENT(FireballProjectile);
    PELTO_COMPONENT(ParticleTrail);
    PELTO_COMPONENT(Projectile);
}

}  // namespace pelto
