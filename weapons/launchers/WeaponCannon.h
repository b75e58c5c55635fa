#pragma once

#include "weapons/launchers/Weapon.h"

namespace pelto {

/// A launcher that aims at the tapped point, along the lowest arc that reaches it.
class WeaponCannon final : public Weapon {
public:
    Ref<SceneObject> fromTransform;  ///< The muzzle; the cannon itself when there is none.
    float speed = 50;                ///< Units a second.

    void Describe(Fields& fields) override {
        Weapon::Describe(fields);
        fields("fromTransform", fromTransform);
        fields("speed", speed);
    }

    void SpawnProjectile(const Vec3& touchPoint) override;

private:
    Vec3 VelocityToReach(const Vec3& origin, const Vec3& target) const;
};

}  // namespace pelto
