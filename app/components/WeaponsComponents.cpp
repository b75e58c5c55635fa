/*
 * Registers the component types for launchers, projectiles, missiles, ammo, the effects of impacts
 * and the guides that show a shot's path. Game::Configure calls it after the castle's components
 * and before the battle's.
 */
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
#include "weapons/hook/FParticle.h"
#include "weapons/hook/OrbSpawnHook.h"
#include "weapons/hook/VerletParticleSystem.h"
#include "weapons/impacts/OrbSpawn.h"
#include "weapons/impacts/OrbSpawnDelayedExplosion.h"
#include "weapons/impacts/OrbSpawnDelayedExplosionNoSecondTap.h"
#include "weapons/impacts/OrbSpawnEffect.h"
#include "weapons/impacts/OrbSpawnElectricShock.h"
#include "weapons/impacts/OrbSpawnExplosion.h"
#include "weapons/impacts/OrbSpawnFire.h"
#include "weapons/impacts/OrbSpawnIcePotion.h"
#include "weapons/impacts/OrbSpawnInferno.h"
#include "weapons/impacts/OrbSpawnOn2ndTap.h"
#include "weapons/impacts/OrbSpawnShockwave.h"
#include "weapons/launchers/WeaponCannon.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/missiles/CrushTrigger.h"
#include "weapons/missiles/Drill.h"
#include "weapons/missiles/HomingDrillMissile.h"
#include "weapons/missiles/HomingMissile.h"
#include "weapons/missiles/RocketDirection.h"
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
    // CameraController::Init looks this component up on its own object, so it is of use there as
    // well as among the guides.
    PELTO_COMPONENT(ProjectilePathDrawer);
    PELTO_COMPONENT(ProjectileTimeline);
    PELTO_COMPONENT(WeaponCannon);
    // CameraController reaches the current launcher through the weapon manager to judge how far a
    // shot has flown. That launcher is handed over as a Weapon, a type that has no line of its own
    // here; the concrete launchers are what templates name.
    PELTO_COMPONENT(WeaponManager);
    PELTO_COMPONENT(WeaponTrebuchet);
    PELTO_COMPONENT(FireballProjectile);
    PELTO_COMPONENT(ParticleTrail);
    // The battle camera follows a Projectile by reference and by Id, and lets go once it has
    // worked, collided or been destroyed.
    PELTO_COMPONENT(Projectile);
    PELTO_COMPONENT(OrbSpawnHook);
    // VerletParticleSystem is a different type from the ParticleSystem that the render components
    // register, and needs its own name.
    PELTO_COMPONENT(VerletParticleSystem);
    PELTO_COMPONENT(FParticle);
    PELTO_COMPONENT(Drill);
    PELTO_COMPONENT(CrushTrigger);
    PELTO_COMPONENT(HomingDrillMissile);
    PELTO_COMPONENT(HomingMissile);
    PELTO_COMPONENT(RocketDirection);
    // Each impact is registered under its full name. OrbSpawnDelayedExplosion and
    // OrbSpawnDelayedExplosionNoSecondTap, for instance, differ only in their ending, and a
    // template that shortens the name asks for the other one.
    PELTO_COMPONENT(OrbSpawnShockwave);
    PELTO_COMPONENT(OrbSpawnOn2ndTap);
    PELTO_COMPONENT(OrbSpawnInferno);
    PELTO_COMPONENT(OrbSpawnIcePotion);
    PELTO_COMPONENT(OrbSpawnFire);
    PELTO_COMPONENT(OrbSpawnExplosion);
    PELTO_COMPONENT(OrbSpawnElectricShock);
    PELTO_COMPONENT(OrbSpawnEffect);
    PELTO_COMPONENT(OrbSpawnDelayedExplosionNoSecondTap);
    PELTO_COMPONENT(OrbSpawnDelayedExplosion);
    PELTO_COMPONENT(OrbSpawn);
}

}  // namespace pelto
