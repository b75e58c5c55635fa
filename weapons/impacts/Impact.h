#pragma once

#include <vector>

#include "core/data/info/DataProjectileUpgradeParams.h"
#include "platform/scene/Component.h"

namespace pelto {

class CastleBlock;

/// The steps that the behaviours of special ammunition share. `shot` is any component on the projectile's object.
namespace Impact {

/// The card's level scales all three.
struct Blast {
    float radius;
    float damage;
    float force;
};

/// The defaults, which change nothing, for an object that is no projectile.
DataProjectileUpgradeParams Upgrades(const Component& shot);
Vec3 FirstPoint(const Component& shot, const Contact& contact);
void SetAsWorked(const Component& shot);
/// Lets the castle break, and ends the projectile's work unless that goes on after a collision.
void NoteFirstContact(const Component& shot);
/// Shows an effect under the shots' parent, outside the budget.
void Show(const Template& effect, const Vec3& point, float seconds);

/// The blocks and chunks within a radius, which the card's level widens.
std::vector<CastleBlock*> BlocksAround(const Component& shot, const Vec3& center, float radius);
void SetFireAround(const Component& shot, const Contact& contact, float radius);
/// A blast without damage only pushes.
void Explode(const Component& shot, const Vec3& center, const Blast& blast, LayerMask layers);
/// Blows the shot up where it is and returns it to its pool.
void Detonate(const Component& shot, const Blast& blast, const Template& effect, float effectSeconds);

}  // namespace Impact

}  // namespace pelto
