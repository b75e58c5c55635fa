#pragma once

#include <vector>

#include "weapons/launchers/TrebuchetRig.h"
#include "weapons/launchers/Weapon.h"

namespace pelto {

class RigidBody;

/// The launcher of every battle: a rig of four bodies that holds its pose until the first tap hands it to physics. The
/// second tap releases the shot with the sling's own velocity, so the player's timing is the aim. Time slows as the
/// sling rises, and a swing that is left too long is reset.
class WeaponTrebuchet final : public Weapon {
public:
    Ref<RigidBody> chain;
    Ref<RigidBody> arm;
    Ref<RigidBody> projectile;  ///< The sling. Its children are the projectiles on display.
    Ref<RigidBody> cargo;       ///< The counterweight.
    Ref<SceneObject> chainRender;
    Ref<SceneObject> dayTorches;
    Ref<SceneObject> nightTorches;
    Ref<SceneObject> spikes;
    float aimingTimeScale = 1;       ///< The time scale at the top of the swing. Lower makes aiming easier.
    float minFireDelay = 0.5f;       ///< Seconds from the first tap to the earliest release.
    float timeUntilReset = 4;        ///< Seconds from the first tap until the swing is given up.
    float path_sample_size = 0.05f;  ///< Seconds of flight between two dots of the aiming guide.
    float path_point_number = 10;
    Template pathDotPrefab;

    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void Initialize() override;
    void UpdateLighting() override;
    void Reset() override;
    void UpdateProjectile() override;
    /// The first call starts the swing and the next releases the shot.
    void Fire(const Vec3& world_pos, bool invoke_reset) override;

    void StartAiming();
    void ClearProjectiles();
    /// Where the sling is at this very instant, between two physics steps.
    Vec3 SlingPosition() const;
    /// Puts the sling at a point that it has just passed, with the velocity that it had there. A release from that
    /// point is then the same at any frame rate.
    void RewindSlingTo(const Vec3& point);

    /// Draws the start of the flight that a release now would give.
    void BuildProjectilePath();
    void ClearProjectilePath();

    /// While set, the height of the sling drives the time scale.
    bool TimeScaleAdjustment() const { return _timeScaleAdjustment; }
    void SetTimeScaleAdjustment(bool adjust) { _timeScaleAdjustment = adjust; }

private:
    float SwingSeconds() const;
    /// Seconds by which the simulated swing is behind the clock; less than a substep either way.
    float SimulationLag() const;
    void FollowSwing();
    void CancelAiming();
    void Release();
    void RestoreTimeScale();

    TrebuchetRig _rig;
    std::vector<Ref<SceneObject>> _path_points;
    Vec3 _slingVelocityBefore;  ///< At the last physics step.
    Vec3 _slingAcceleration;
    float _aiming_start_time = 0;
    float _headStart = 0;  ///< Seconds from before the first tap that the swing's first substep took in.
    bool _timeScaleAdjustment = false;
};

}  // namespace pelto
