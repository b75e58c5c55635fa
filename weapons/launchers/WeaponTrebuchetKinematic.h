#pragma once

#include "core/data/CardType.h"
#include "platform/scene/Component.h"
#include "weapons/launchers/TrebuchetRig.h"

namespace pelto {

class Sublevel;
class WeaponTrebuchet;

/// The opponent's launcher in a replay. It takes over the rig of an ordinary trebuchet, but its shots fly as they were
/// recorded, whatever the swing, and they harm nothing. It is no `Weapon`: the player's taps never reach it.
class WeaponTrebuchetKinematic final : public Component {
public:
    Ref<RigidBody> chain;
    Ref<RigidBody> arm;
    Ref<RigidBody> projectile;  ///< The sling.
    Ref<RigidBody> cargo;
    Ref<SceneObject> chainRender;
    Ref<SceneObject> dayTorches;
    Ref<SceneObject> nightTorches;
    Ref<SceneObject> spikes;

    void Copy(const WeaponTrebuchet& trebuchet);
    void Initialize();
    /// Leaves the sling as it is.
    void Reset();
    void UpdateLighting(const Sublevel& s) const;

    void ClearProjectiles() const { TrebuchetRig::Unload(Sling()); }
    void SetProjectile(CardType ammo_type, bool boost_mode);
    void StartAiming();
    void Fire(const Vec3& pos, const Vec3& velocity, int spawn_count);

    bool IsAiming() const { return _aiming; }
    void SetAiming(bool aiming) { _aiming = aiming; }

private:
    SceneObject& Sling() const;
    void MakeReplayCopy(Projectile& shot) const;

    TrebuchetRig _rig;
    CardType _ammo_type = CardType::Stone;
    bool _boost_mode = false;
    bool _aiming = false;
};

}  // namespace pelto
