/*
 * Moves the battle camera along the rail that CastleCamera lays between the launcher and the
 * castle. Init must come first, then SetLevelParams; from then on OnLateUpdate either follows a
 * shot or, when nothing else moves the camera, springs it back to a place where it may rest. A
 * follow ends in a tween to one end of the rail. Tweens begin in StartTween, which keeps one at a
 * time together with its target, and beginning or ending a follow cancels it.
 */
#include "battle/camera/CameraController.h"

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/events/GameEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "weapons/guides/ProjectilePathDrawer.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

// Moves to the launcher take three quarters of the time that cameraSpeed alone would give.
constexpr float ToWeaponTimeShare = 0.75f;
// The camera sits at negative z and backs away towards lower values: a seat at -40 is not too far,
// one at -60 is.
constexpr float NotTooFarZ = -55;

// Smoothing time for SmoothDamp; a larger value lets the camera trail farther behind the shot.
constexpr float ChaseSmoothSeconds = 0.2f;
constexpr float NearShotDistance = 20;  ///< World units. A shot that ends nearer the launcher is not worth a look.
constexpr float ShortestMoveAfterShot = 0.75f;  ///< Seconds.

// While a shot is followed, physics steps once a frame, so that the shot does not judder against the moving view.
constexpr float UsualPhysicsStep = 0.02f;
// Frame times outside this range are held to it. A frame of 0.016 seconds is used as it is, one of
// 0.05 gives a step of 0.03 and one of 0.005 gives 0.01.
constexpr MinMax FollowPhysicsStep{0.01f, 0.03f};
constexpr int FollowFrameRate = 60;

}  // namespace

// The quoted names are independent of the members, so renaming a member in C++ leaves the
// described name as it was.
void CameraController::Describe(Fields& fields) {
    fields("minZ", minZ);
    fields("maxZ", maxZ);
    fields("cameraSpeed", cameraSpeed);
    fields("tweenToWeaponResponseDistance", tweenToWeaponResponseDistance);
    fields("followXRatio", followXRatio);
    fields("followYDelta", followYDelta);
}

void CameraController::Init() {
    // CastleCamera has to be on the same object, as it is initialised below without a check. The
    // ParticleCamera child may be absent, which leaves its pointer null.
    _castle_camera = Get<pelto::CastleCamera>();
    _path_drawer = Get<ProjectilePathDrawer>();
    const SceneObject* overlay = Object().At("ParticleCamera");
    _particle_camera = overlay ? overlay->Get<Camera>() : nullptr;
    _castle_camera->Init();
    if (Quality::IsHighest()) {
        _castle_camera->Camera()->allowMSAA = true;
    }
}

void CameraController::SetLevelParams(const LevelCameraParams& params) {
    // Ends any follow or move first, since those were aimed along the previous level's rail.
    Stop();
    _castle_camera->SetLevelParams(params);
    // Recorded here so that the next OnLateUpdate does not take the level's first frame for a
    // change of screen shape.
    _aspect = Screen::Aspect();
}

void CameraController::Reframe() {
    _aspect = Screen::Aspect();
    // Both questions are asked before the rail is reframed, while the running move still aims at
    // one of its old ends.
    const bool toWeapon = IsCameraTweeningToWeapon();
    const bool toCastle = IsCameraTweeningToCastle();
    _castle_camera->Reframe();
    if (toWeapon || toCastle) {
        // The move goes on to the same end of the rail, where that end now is, and does what it was to do there.
        Action then = std::exchange(_on_tween_complete, {});
        // StartTween goes through CancelTween, which empties the completion action. The action is
        // therefore taken out beforehand and put back afterwards, and the lock is carried over in
        // the same way. This also holds when the end has not moved and StartTween returns early.
        const bool locked = _locked;
        const Vec3& target = toWeapon ? _castle_camera->WeaponPos() : _castle_camera->CastlePos();
        StartTween(target, GetTweenTimeTo(target));
        _on_tween_complete = std::move(then);
        _locked = locked;
    }
}

void CameraController::Stop() {
    // Cancels any tween too, and gives back the usual physics step and frame rate if the follow
    // had changed them. Unlike EndFollow, it starts no move to either end.
    SetFollowTarget(nullptr);
    CheckSwipe();
    _on_tween_complete = nullptr;
    _zoomyawing = false;
    _min_scroll_offset_q = 1;
}

bool CameraController::IsNotTooFar() const {
    // Also false before Init, while there is no rail to ask.
    return _castle_camera && _castle_camera->Seat().z > NotTooFarZ;
}

void CameraController::OnLateUpdate() {
    // Nothing moves until Init has run, a level is set and the engine has a camera; in editing
    // mode the camera is left alone.
    if (!_castle_camera || !_castle_camera->LevelParams() || !Engine::camera || Engine::EditingMode()) {
        return;
    }
    // Catches a resized window or a turned device, as the shape is compared on every frame.
    if (Screen::Aspect() != _aspect) {
        Reframe();
    }
    // Precedes the branches below, since following reads the view's size and springing back reads
    // its scale.
    _castle_camera->UpdateView();
    if (_following) {
        Follow();
    } else if (!_zoomyawing && !IsTweening()) {
        SpringBack();
    }
}

// Picks where an idle camera should go, first match first: a scale out of bounds returns to the
// rail at the same x, the castle's viewpoint stays, the launcher's neighbourhood goes to the
// launcher, and beyond the castle's end goes back to the castle. With MinX 0, MaxX 40 and a
// response distance of 5, an x of 3 moves to the launcher, 20 stays and 42 moves to the castle.
void CameraController::SpringBack() {
    pelto::CastleCamera& rail = *_castle_camera;
    Vec3 target = Position();
    if (rail.CurrentScale() != rail.ClampScale(rail.CurrentScale())) {
        rail.ClampScale();
        target = rail.PointAtX(target.x);
    } else if (Distance(target, rail.CastlePos()) < Epsilon) {
        // On a wide screen the castle's viewpoint can itself be near the launcher's.
        return;
    } else if (target.x < rail.MinX() + tweenToWeaponResponseDistance) {
        target = rail.WeaponPos();
    } else if (target.x > rail.MaxX()) {
        target = rail.CastlePos();
    }
    // A camera at rest at the launcher still matches that case on every frame; with the positions
    // equal, no new move begins.
    if (target != Position()) {
        StartTween(target, GetTweenTimeTo(target));
    }
}

// A projectile starts a follow and null ends one. Either way the running tween is cancelled first,
// so that it cannot pull against the chase.
void CameraController::SetFollowTarget(Projectile* projectile) {
    CancelTween();
    _follow_target = projectile;
    const bool wasFollowing = std::exchange(_following, projectile != nullptr);
    if (projectile) {
        _castle_camera->UpdateView();
        // The id is kept beside the reference so that FollowedShot can tell when the object has
        // come to stand for another shot. The velocity starts at zero, so no speed is carried over
        // from an earlier chase.
        _follow_params = {projectile->Id(), Vec3(0)};
        // In speed-up mode the physics step is left alone. The or keeps an earlier true when the
        // camera passes straight from one shot to another, so the usual step is still restored at
        // the end.
        _fixed_delta_adjusted |= !Engine::SpeedUpMode();
        return;
    }
    if (std::exchange(_fixed_delta_adjusted, false)) {
        Clock::SetPhysicsStep(UsualPhysicsStep);
        Quality::SetTargetFrameRate(Engine::GameState().ui.target_fps);
    }
    // Sent only when a follow really ends; calling Stop on an idle camera stays silent.
    if (wasFollowing) {
        GameEvents::Dispatch<Events::StoppedFollowingProjectile>();
    }
}

void CameraController::Follow() {
    if (_fixed_delta_adjusted) {
        Quality::SetTargetFrameRate(FollowFrameRate);
        // Set afresh on each followed frame, because the step tracks the length of that frame.
        Clock::SetPhysicsStep(std::clamp(Clock::Delta(), FollowPhysicsStep.min, FollowPhysicsStep.max));
    }
    // Null when the projectile is gone or now bears another id, which ends the follow just as a
    // hit does.
    const Projectile* shot = FollowedShot();
    if (shot && !shot->HasWorked() && !shot->HasCollided() && !shot->HasBeenDestroyed()) {
        Chase(shot->Position());
    } else {
        EndFollow();
    }
}

const Projectile* CameraController::FollowedShot() const {
    return _follow_target && _follow_target->Id() == _follow_params.id ? _follow_target.Get() : nullptr;
}

std::optional<Vec3> CameraController::FollowedShotPosition() const {
    // Empty when nothing is followed as well as when the followed shot no longer exists.
    const Projectile* shot = _following ? FollowedShot() : nullptr;
    return shot ? std::optional(shot->Position()) : std::nullopt;
}

// Leaves a running follow to end by itself. Otherwise a shot near the launcher brings the view
// there, and a distant or unknown one sends it to the castle.
void CameraController::LookAfterSecondTap(const std::optional<Vec3>& shot) {
    if (IsFollowingTarget()) {
        return;
    }
    if (shot && IsNearWeapon(*shot)) {
        TweenToWeapon();
    } else {
        TweenToCastle();
    }
}

bool CameraController::IsNearWeapon(const Vec3& point) const {
    const Weapon* weapon = Engine::weaponManager ? Engine::weaponManager->CurrentWeapon() : nullptr;
    // The difference is signed and only along x. With the launcher at 2, a shot at 21 is near
    // (19), one at 22 is not (20), and one behind the launcher is near at any distance. Without a
    // current weapon nothing counts as near.
    return weapon && point.x - weapon->Position().x < NearShotDistance;
}

// Aims ahead of the shot by a share of the view's width: a shot at x 10 in a view 40 wide with a
// ratio of 0.25 aims at 20, within the rail. For depth it takes the farther of the rail's own and
// the one the shot's height calls for, so -30 against a needed distance of 45 gives -45, then held
// between minZ and maxZ.
void CameraController::Chase(const Vec3& shot) {
    const pelto::CastleCamera& rail = *_castle_camera;
    Vec3 target = rail.PointAtX(rail.ClampX(shot.x + rail.ViewSize().x * followXRatio));
    target.x = std::max(target.x, rail.MinX());
    // Backing away to keep a high shot in view, it stays at the rail's height.
    target.z = std::clamp(std::min(target.z, -rail.GetDistanceByViewHeight(shot.y * followYDelta)), minZ, maxZ);

    Vec3 position = Position();
    // Each axis is smoothed separately, and its velocity lives in _follow_params between frames.
    // The time passed in is the physics step, which Follow has just fitted to the frame unless
    // speed-up mode is on.
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        position[axis] = SmoothDamp(position[axis], target[axis], _follow_params.velocity[axis], ChaseSmoothSeconds,
                                    Clock::PhysicsStep());
    }
    Object().SetPosition(position);
}

void CameraController::EndFollow() {
    // Read before the follow is ended, because clearing the target makes FollowedShot return null.
    // A shot that has vanished counts as not near, so the view goes to the castle.
    const Projectile* shot = FollowedShot();
    const bool near = shot && IsNearWeapon(shot->Position());
    SetFollowTarget(nullptr);
    const Vec3& target = near ? _castle_camera->WeaponPos() : _castle_camera->CastlePos();
    // A move worked out at 0.3 seconds is stretched to 0.75, while one of 2 seconds keeps its
    // length.
    StartTween(target, std::max(GetTweenTimeTo(target), ShortestMoveAfterShot));
}

void CameraController::TweenToWeapon(Action on_complete) {
    // Timed by the way along the rail of a 16:9 screen, so that a tap at the castle brings the launcher into reach as
    // soon on every screen.
    const Vec3& target = _castle_camera->WeaponPos();
    // Halfway along a standard span of 40 at a speed of 20, the way is 20, which takes 1 second
    // and, after the share, 0.75.
    const float way = _castle_camera->ShareOfRail() * _castle_camera->StandardRailSpan();
    StartTween(target, way / cameraSpeed * ToWeaponTimeShare);
    // Stored after StartTween, which would otherwise wipe it. If the camera was already on its way
    // to the launcher, that move goes on and this action replaces the one it had.
    _on_tween_complete = std::move(on_complete);
}

// speed_mult multiplies the duration, so 2 makes the move last twice as long and 0.5 half as long.
void CameraController::TweenToCastle(float delay, float speed_mult) {
    const Vec3& target = _castle_camera->CastlePos();
    StartTween(target, GetTweenTimeTo(target) * speed_mult, delay);
}

void CameraController::TweenTo(const Vec3& to, float seconds, Lock lock) {
    StartTween(to, seconds);
    // Assigned on every call, so Lock::No also lifts a lock left by an earlier move.
    _locked = lock == Lock::Yes;
    if (seconds <= 0) {
        // A scene that opens paused, or is drawn before its first update, must already be in view.
        _tween.Finish();
    }
}

void CameraController::StartTween(const Vec3& to, float seconds, float delay) {
    // Asking again for the place already being approached keeps the running tween with its own
    // timing; repeated requests would otherwise restart the easing and put off the arrival.
    if (IsTweening() && _tween_target == to) {
        return;
    }
    CancelTween();
    _tween_target = to;
    _tween = Tween::Move(Object(), to, seconds).SetEase(Ease::OutCubic).SetDelay(delay).OnComplete(this, [this] {
        TweenFinished();
    });
}

void CameraController::CancelTween() {
    // The member is emptied before the cancel runs, so whatever the completion does, it finds no
    // old tween held here.
    std::exchange(_tween, {}).CancelWithCompletion();
    _on_tween_complete = nullptr;
}

// The tween, the lock and the stored action are all cleared before the action runs, so it can
// start the next move and lock it without having that undone. Moves without an action end here
// too, so calling an empty Action must be harmless.
void CameraController::TweenFinished() {
    _tween = {};
    _locked = false;
    std::exchange(_on_tween_complete, {})();
}

}  // namespace pelto
