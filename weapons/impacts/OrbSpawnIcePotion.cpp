/*
 * Plays the ice sound and freezes what BlocksAround finds, measured from the potion's own position
 * and not from the point of contact.
 */
#include "weapons/impacts/OrbSpawnIcePotion.h"

#include "castle/elements/IceDecorator.h"
#include "core/sound/SoundManager.h"
#include "weapons/impacts/Impact.h"

namespace pelto {

void OrbSpawnIcePotion::OnCollisionCallback(const Contact&) {
    SoundManager::PlaySound(SoundManager::LevelSoundList().projectile_impact_ice_potion);
    for (CastleBlock* block : Impact::BlocksAround(*this, Position(), radius)) {
        IceDecorator::Freeze(block);
    }
}

}  // namespace pelto
