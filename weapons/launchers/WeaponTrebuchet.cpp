/*
 * Runs the swing between two taps. The first frees the held rig; from then on each physics step
 * measures the sling's acceleration and each frame sets the time scale from its height. The second
 * tap carries the sling's motion on to the present moment and passes it to `Weapon::Fire`, whose
 * delayed `Reset` holds and reloads the rig. Whether the chain is kinematic tells the two taps
 * apart. A swing that lasts too long ends in `CancelAiming` instead.
 */
#include "weapons/launchers/WeaponTrebuchet.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundListLevelsComponent.h"
#include "core/sound/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/guides/ProjectilePathDrawer.h"
#include "weapons/projectiles/ParticleTrail.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr float TopOfSwing = 23.5f;        ///< The sling's height at which time runs at `aimingTimeScale`.
constexpr float SlowestTimeScale = 0.05f;  ///< At 0 there would be no further step to raise it again.
constexpr float FastSwing = 28;            ///< Units a second along x from which the sling whooshes and a shot carries.
constexpr float SettleSeconds = 0.5f;      ///< After a release, taps are ignored for this long.
constexpr float GuideTaper = 10;           ///< The guide's dots would shrink to nothing this many dots after its end.

/// A pause or a tutorial has stopped time, and only it may start it again.
bool IsTimeStopped() {
    return Clock::TimeScale() == 0;
}

void ShowReleaseHint(bool show) {
    const PlayWindowUI* window = Engine::gameUIController ? Engine::gameUIController->playWindow.Get() : nullptr;
    if (window && window->taptapMsg) {
        window->taptapMsg->SetActive(show);
    }
}

}  // namespace

void WeaponTrebuchet::Describe(Fields& fields) {
    Weapon::Describe(fields);
    fields("chain", chain);
    fields("arm", arm);
    fields("projectile", projectile);
    fields("cargo", cargo);
    fields("chainRender", chainRender);
    fields("dayTorches", dayTorches);
    fields("nightTorches", nightTorches);
    fields("spikes", spikes);
    fields("aimingTimeScale", aimingTimeScale);
    fields("minFireDelay", minFireDelay);
    fields("timeUntilReset", timeUntilReset);
    fields("path_sample_size", path_sample_size);
    fields("path_point_number", path_point_number);
    fields("pathDotPrefab", pathDotPrefab);
}

void WeaponTrebuchet::Initialize() {
    // Must come before `Reset`, which puts the rig back in the pose remembered here.
    _rig.Remember({chain, arm, projectile, cargo});
    UpdateLighting();
    Reset();
}

void WeaponTrebuchet::UpdateLighting() {
    dayTorches->SetActive(!Engine::IsNight());
    nightTorches->SetActive(Engine::IsNight());
}

void WeaponTrebuchet::Reset() {
    _rig.Hold();
    // After a release the flag is already cleared, so the reset that follows a shot leaves the
    // time scale alone.
    if (_timeScaleAdjustment) {
        RestoreTimeScale();
    }
    UpdateProjectile();
    TrebuchetRig::Puff(Position());
    // Comes last, so that the launcher counts as ready only once the rig is held and loaded.
    Weapon::Reset();
}

void WeaponTrebuchet::UpdateProjectile() {
    ClearProjectiles();
    const std::optional<CardType> ammoType = SelectedAmmoType();
    chainRender->SetActive(ammoType.has_value());
    const Template prefab = ammoType ? GetAmmoPrefabByType(*ammoType) : nullptr;
    // Several projectiles may be on display. The last one stays as the aim projectile, whose trail
    // is started and from which the guide is drawn; with nothing loaded it stays null.
    for (Projectile* shown : TrebuchetRig::Load(projectile->Object(), prefab)) {
        _current_aim_projectile = shown;
    }
}

void WeaponTrebuchet::ClearProjectiles() {
    // The pool hands these very objects out for the volley.
    _current_aim_projectile = nullptr;
    TrebuchetRig::Unload(projectile->Object());
}

// Both arguments are ignored: the shot leaves from the sling, and a release always schedules its
// own reset. With a `minFireDelay` of 0.5, a second tap 0.3 seconds into the swing does nothing.
void WeaponTrebuchet::Fire(const Vec3&, bool) {
    if (!CanShoot() || (IsAiming() && SwingSeconds() < minFireDelay)) {
        return;
    }
    // A kinematic chain means that the rig is still held, so this is the first tap.
    if (chain->IsKinematic()) {
        StartAiming();
        SoundManager::PlaySound(SoundManager::LevelSoundList().trebuchet_initiate1);
    } else {
        Release();
    }
}

void WeaponTrebuchet::StartAiming() {
    _rig.Free();
    SetAiming(true);
    _timeScaleAdjustment = true;
    _aiming_start_time = Clock::Now();
    // The first substep also simulates time that had gathered before the tap. With steps of 0.02
    // and 0.015 already waiting, it runs 0.005 seconds after the tap but moves the swing by 0.02.
    // The lag is then 0 - 0.015, which says that the swing is 0.015 ahead of the clock.
    _headStart = Physics::UnsimulatedSeconds();
    if (_current_aim_projectile && _current_aim_projectile->Trail()) {
        _current_aim_projectile->Trail()->StartAimingTrail();
    }
}

void WeaponTrebuchet::Release() {
    SoundManager::PlaySound(SoundManager::LevelSoundList().trebuchet_launch1);
    chainRender->SetActive(false);
    // Cleared first, or the next `OnUpdate` would slow time again.
    _timeScaleAdjustment = false;
    Engine::ResetTimeScale();

    // In slow motion a substep outlasts a frame. Carrying the swing on to this very instant keeps the aim free of
    // notches.
    const float lag = SimulationLag();
    // At a velocity of 30, an acceleration of 100 and a lag of 0.01, the shot leaves at 31 and
    // 0.31 further along than the body's last simulated position.
    _velocity = projectile->Velocity() + _slingAcceleration * lag;
    _last_rotation = projectile->Object().LocalRotation();
    ClearProjectiles();
    // The display had to be cleared before this call. The base class starts the recharge and later
    // calls the virtual `Reset`, so it is this class's version that brings the rig back.
    Weapon::Fire(projectile->Position() + _velocity * lag, true);
    CallAfter("RestoreTimeScale", SettleSeconds, [this] { RestoreTimeScale(); });
    // While a second tap is awaited, the delay would swallow it.
    if (Engine::touchController && !Engine::touchController->IsWaitingFor2ndTap()) {
        Engine::touchController->SetFiringDelay(SettleSeconds);
    }
}

void WeaponTrebuchet::OnPhysicsStep() {
    if (IsAiming()) {
        FollowSwing();
    }
}

// Every frame, because a time scale that changed in steps would make the shot depend on where in a step the first tap
// fell.
void WeaponTrebuchet::OnUpdate() {
    if (_timeScaleAdjustment && !IsTimeStopped()) {
        // With an `aimingTimeScale` of 0.2, a sling at height 11.75 gives 1 - 0.8 * 0.5 = 0.6, and
        // one at 23.5 gives 0.2. Higher still the value goes on falling, until the lower limit
        // holds it. An `aimingTimeScale` of 1 leaves time unchanged.
        const float scale = 1 - (1 - aimingTimeScale) * SlingPosition().y / TopOfSwing;
        Clock::SetTimeScale(std::max(scale, SlowestTimeScale));
    }
}

Vec3 WeaponTrebuchet::SlingPosition() const {
    return projectile->Position() + projectile->Velocity() * SimulationLag();
}

void WeaponTrebuchet::RewindSlingTo(const Vec3& point) {
    // Negative for a point already passed: from x = 10.6 back to 10 at speed 30 is -0.02 seconds.
    // The lower limit on the speed keeps the divisor well above zero when the sling is slow or
    // moving backwards.
    const float seconds = (point.x - projectile->Position().x) / std::max(projectile->Velocity().x, FastSwing);
    const Vec3 velocity = projectile->Velocity() + _slingAcceleration * seconds;
    // The release will carry both on by the lag.
    projectile->Object().SetPosition(point - velocity * SimulationLag());
    // `Release` adds the acceleration over the lag, which gives `velocity` again, and then
    // `velocity` over the lag, which gives `point`. That holds as long as no physics step comes in
    // between.
    projectile->SetVelocity(velocity - _slingAcceleration * SimulationLag());
}

float WeaponTrebuchet::SimulationLag() const {
    return Physics::UnsimulatedSeconds() - _headStart;
}

float WeaponTrebuchet::SwingSeconds() const {
    return Clock::Now() - _aiming_start_time;
}

void WeaponTrebuchet::FollowSwing() {
    const Vec3 velocity = projectile->Velocity();
    // The change since the previous step, divided by its length: from 20 to 21 in 0.02 seconds is
    // 50. `Release` and `RewindSlingTo` both extrapolate with it.
    _slingAcceleration = (velocity - std::exchange(_slingVelocityBefore, velocity)) / Clock::PhysicsStep();

    if (!Engine::GameState().ui.tutorialShownLevel1) {
        // The sign counts here: the hint appears only while the sling moves fast towards positive
        // x, whereas the sound below plays in both directions.
        ShowReleaseHint(velocity.x > FastSwing);
    }
    if (std::abs(velocity.x) > FastSwing) {
        const SoundListLevelsComponent& sounds = SoundManager::LevelSoundList();
        SoundManager::PlaySound(CosmeticRandom::Chance(0.5f) ? sounds.trebuchet_swing1 : sounds.trebuchet_swing2,
                                SoundManager::purifier_trebuchet());
    }
    if (SwingSeconds() > timeUntilReset) {
        CancelAiming();
    }
}

void WeaponTrebuchet::CancelAiming() {
    Reset();
    // `Reset` restores time only if the flag was set. This call also covers a swing whose flag was
    // switched off through `SetTimeScaleAdjustment`.
    RestoreTimeScale();
    if (Engine::gameEventManager) {
        Engine::gameEventManager->AimingCancelled();
    }
}

void WeaponTrebuchet::RestoreTimeScale() {
    // Cleared even while time is stopped, so that `OnUpdate` does not take hold of the time scale
    // again once it runs.
    _timeScaleAdjustment = false;
    if (!IsTimeStopped()) {
        Engine::ResetTimeScale();
    }
}

void WeaponTrebuchet::BuildProjectilePath() {
    ClearProjectilePath();
    if (Engine::camera) {
        Engine::camera->PathDrawer()->Clear();
    }
    const Vec3 start = _current_aim_projectile ? _current_aim_projectile->Position() : projectile->Position();
    // Sideways motion is left out, so the guide stays in the plane of the swing.
    const Vec3 velocity(projectile->Velocity().x, projectile->Velocity().y, 0);
    const Vec3 gravity = Axis::Up * Physics::Gravity().y;
    // Ten dots 0.05 seconds apart cover the flight from 0 to 0.45 seconds. Their scale falls from
    // 1 to 1 - 9 / 20 = 0.55.
    for (float index = 0; index < path_point_number; ++index) {
        const float time = index * path_sample_size;
        const Vec3 position = start + velocity * time + gravity * (time * time / 2);
        if (SceneObject* dot = ObjectPool::Create(pathDotPrefab, Object().Parent(), position, Quat())) {
            dot->SetLocalScale(1 - index / (path_point_number + GuideTaper));
            _path_points.emplace_back(dot);
        }
    }
}

void WeaponTrebuchet::ClearProjectilePath() {
    // The list is emptied before the dots are destroyed, and references that have become null are
    // skipped.
    for (SceneObject* dot : std::exchange(_path_points, {})) {
        if (dot) {
            dot->Destroy();
        }
    }
}

}  // namespace pelto
