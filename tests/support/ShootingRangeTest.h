#pragma once

#include <string_view>
#include <vector>

#include "core/data/AmmoSlot.h"
#include "tests/support/SceneTest.h"

namespace pelto {

class CastleBlock;
class Projectile;
class WeaponManager;
class WeaponTrebuchet;

/// Effects are shown only in a battle, which has an interface: this registers a bare one.
void ShowEffectsAsInABattle();

/// Flat ground, an empty sublevel at x = 0 and the loaded trebuchet at x = -60. Ammunition is never spent.
class ShootingRangeTest : public SceneTest {
protected:
    ShootingRangeTest();

    /// Starts the level again with that ammunition.
    void Load(std::vector<AmmoSlot> ammo);
    /// Waits until the trebuchet is ready, taps, and taps again after that much game time.
    Projectile* Shoot(float seconds);
    /// Throws a single projectile from anywhere.
    Projectile& Throw(CardType type, const Vec3& position, const Vec3& velocity);
    /// `material` is "Wood", "Stone", "Metal" or "Glass".
    CastleBlock& PlaceBlock(std::string_view material, const Vec3& center, const Vec3& size);

    Ref<SceneObject> _castle;
    Ref<WeaponManager> _weapons;
    Ref<WeaponTrebuchet> _trebuchet;
};

}  // namespace pelto
