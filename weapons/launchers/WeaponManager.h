#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace pelto {

class INeedSecondTap;
class Weapon;

/// The battle's launcher service: it places the launcher, hands it the player's taps and tells the battle whether a
/// shot may be fired or is still in progress.
class WeaponManager final : public Component {
public:
    bool shootingLocked = false;
    Ref<SceneObject> ammo;  ///< Parent of every shot in the air and of whatever shots spawn.

    void Describe(Fields& fields) override {
        fields("shootingLocked", shootingLocked);
        fields("ammo", ammo);
    }

    static const std::string& LastWeaponType();

    /// Places the trebuchet.
    void Initialize();
    void SetWeapon(std::string_view type);
    Weapon* CurrentWeapon() const { return _currentWeapon; }
    bool CannonDebug() const;

    bool CanShoot() const;
    /// A shot is in progress: a projectile has yet to land, or some ammunition is still at work.
    bool HasAmmoJobs() const;

    void Fire(const Vec3& world_pos = {});
    std::vector<INeedSecondTap*> ShotsTakingSecondTap() const;
    void SecondTap();
    /// Reloads the launcher with the selected ammunition.
    void UpdateProjectile();
    /// Removes every projectile, flying or lying.
    void CleanProjectiles();

private:
    Weapon* ActiveWeapon() const;

    Ref<Weapon> _currentWeapon;
};

}  // namespace pelto
