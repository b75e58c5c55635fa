/*
 * Sets off a blast at the first contact, provided that it was with the castle or ground layer.
 * Such a hit is marked and reported, then comes the sound, the camera shake, the blast itself and
 * its effect. The object is destroyed last, since the earlier steps still read from it.
 */
#include "weapons/impacts/OrbSpawnExplosion.h"

#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "platform/physics/Contact.h"
#include "platform/services/Device.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/impacts/Impact.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

namespace {

constexpr float EffectSeconds = 5;

const SoundClips& BlastSounds(const Projectile* projectile) {
    const SoundListLevelsComponent& sounds = SoundManager::LevelSoundList();
    // A shot without a Projectile gets the bomb sound, as does every card type without a case of
    // its own.
    switch (projectile ? projectile->type : CardType::Bomb) {
        case CardType::SplittingRocket:
            return sounds.projectile_impact_rocket;
        case CardType::GiantBomb:
            return sounds.projectile_impact_giant_bomb;
        default:
            return sounds.projectile_impact_bomb;
    }
}

}  // namespace

void OrbSpawnExplosion::Describe(Fields& fields) {
    fields("effect", effect);
    fields("radius", radius);
    fields("force", force);
    fields("damage", damage);
    fields("dontDestroy", dontDestroy);
    fields("ammo_type", ammo_type);
}

void OrbSpawnExplosion::OnContact(const Contact& contact) {
    // Whatever it meets first spends it: a bomb that lands on rubble, or on anything but the castle and the ground, is
    // a dud for the rest of its flight.
    if (std::exchange(_spawned, true)) {
        return;
    }
    const int layer = contact.object->Layer();
    if (layer != Consts::CastleLayerID && layer != Consts::GroundLayerID) {
        return;
    }
    // Only contacts that passed the layer test get here, so a dud neither sets these flags nor
    // reports a hit.
    Engine::shotsBeenMade = true;
    Impact::SetAsWorked(*this);
    AnalyticsManager::ReportProjectileHit(Get<Projectile>(), false, Position(), ammo_type);

    SoundManager::PlaySound(BlastSounds(Get<Projectile>()));
    Engine::ShakeCamera(1);
    if (Engine::GameState().ui.vibrate) {
        Device::Vibrate();
    }
    const Vec3 point = Impact::FirstPoint(*this, contact);
    // The blast is centred on the point of contact, whereas Detonate uses the shot's position. The
    // chunk layer is also left out of this mask, though Detonate includes it.
    Impact::Explode(*this, point, {radius, damage, force},
                    LayerMask::Of({Consts::CastleLayerID, Consts::GroundLayerID}));
    EffectFactory::Create(effect, point, false, EffectSeconds);
    // A projectile that stays still cannot explode again, because `_spawned` remains set until
    // Restart.
    if (!dontDestroy) {
        EffectFactory::Destroy(&Object());
    }
}

}  // namespace pelto
