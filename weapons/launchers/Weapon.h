#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace pelto {

class Projectile;
enum class CardType;

/// The base of every launcher: it fires a volley of the selected ammunition and then recharges.
class Weapon : public Component {
public:
    std::string type;        ///< The name of its template.
    float rechargeTime = 1;  ///< Seconds from a shot until it is ready again.

    void Describe(Fields& fields) override {
        fields("type", type);
        fields("rechargeTime", rechargeTime);
    }

    static Template GetAmmoPrefabByType(CardType type);

    virtual void Initialize() {}
    virtual void UpdateLighting() {}
    /// Makes it ready to fire.
    virtual void Reset();
    /// Shows the selected ammunition.
    virtual void UpdateProjectile() {}
    virtual void Fire(const Vec3& world_pos, bool invoke_reset);
    virtual void SpawnProjectile(const Vec3& spawnPoint);

    void SetVelocity(const Vec3& velocity) { _velocity = velocity; }
    /// The projectile of the last volley that the camera follows.
    Projectile* CurrentProjectile() const { return _current_projectile; }
    void ClearCurrentProjectile() { _current_projectile = nullptr; }
    /// The projectile on display before the shot.
    Projectile* CurrentAimProjectile() const { return _current_aim_projectile; }
    bool IsAiming() const { return _aiming; }
    void SetAiming(bool aiming) { _aiming = aiming; }
    bool IsRecharging() const { return _recharging; }

protected:
    static bool CanShoot();
    /// Nothing when no ammunition is left.
    static std::optional<CardType> SelectedAmmoType();

    Vec3 _velocity{1, 0, 0};
    Quat _last_rotation;
    Ref<Projectile> _current_aim_projectile;

private:
    Projectile* Launch(const Template& prefab, const Vec3& position, const Vec3& velocity) const;
    void Follow(Projectile& projectile);

    bool _recharging = false;
    bool _aiming = false;
    Ref<Projectile> _current_projectile;
};

}  // namespace pelto
