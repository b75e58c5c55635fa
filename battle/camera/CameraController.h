#pragma once

#include <optional>
#include <span>

#include "battle/camera/CastleCamera.h"
#include "platform/animation/Tween.h"

namespace pelto {

class Projectile;
class ProjectilePathDrawer;
struct Finger;

/// Moves the battle camera along its rail: after a shot, between the launcher and the castle, and under the player's
/// fingers (CameraControllerGestures.cpp). Left alone beyond the rail or near the launcher, it springs back.
class CameraController final : public Component {
public:
    static constexpr float Epsilon = pelto::CastleCamera::Epsilon;
    static constexpr float zoomingResponseSensitivity = 0.1f;  ///< Scale for 100 pixels of pinch.
    static constexpr float scrollingResponseSensitivity = 1;   ///< Pixels a frame below which a finger does not drag.

    /// A move that touches must not interrupt, or the opposite.
    enum class Lock { No, Yes };

    float minZ = -100;       ///< The farthest that it goes while following a shot.
    float maxZ = -32;        ///< The nearest.
    float cameraSpeed = 30;  ///< World units a second, by which moves are timed.
    float tweenToWeaponResponseDistance =
        10;                     ///< World units from the launcher's viewpoint within which it snaps there.
    float followXRatio = 0.5f;  ///< How far it looks ahead of a shot, as a share of the view's width.
    float followYDelta = 1.4f;  ///< The height of view that it keeps, as a multiple of the shot's height.

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Init();
    void SetLevelParams(const LevelCameraParams& params);
    /// Ends the follow, the move and the gesture. A gesture that was a flick starts its move.
    void Stop();
    /// Null ends the follow, and raises `StoppedFollowingProjectile` if there was one.
    void SetFollowTarget(Projectile* projectile);

    /// One frame of a drag or a pinch; false when the fingers have not moved enough to be one.
    bool ZoomYaw(std::span<const Finger> fingers);
    void CheckSwipe();

    void TweenToWeapon(Action on_complete = {});
    /// A smaller `speed_mult` is quicker: it multiplies the duration.
    void TweenToCastle(float delay = 0, float speed_mult = 1);
    void TweenToCastle(float seconds, Lock lock) { TweenTo(_castle_camera->CastlePos(), seconds, lock); }
    void TweenTo(const Vec3& to, float seconds, Lock lock);
    /// A move that is already bound there goes on undisturbed.
    void StartTween(const Vec3& to, float seconds, float delay = 0);
    void CancelTween();
    float GetTweenTimeTo(const Vec3& point) const { return Distance(Position(), point) / cameraSpeed; }

    /// The first impact of a shot offers a closer look, which this camera declines.
    void CloseZoomMode() {}
    void CancelCloseZoomMode() {}

    bool IsCameraAtWeapon() const { return _castle_camera->IsAtWeapon(); }
    bool IsCameraTweeningToWeapon() const { return IsTweeningTo(_castle_camera->WeaponPos()); }
    bool IsCameraTweeningToCastle() const { return IsTweeningTo(_castle_camera->CastlePos()); }
    bool IsFollowingTarget() const { return _following; }
    /// Where the followed shot is, if it is still about.
    std::optional<Vec3> FollowedShotPosition() const;
    /// After a second tap on the shot that was at `shot`: whatever the tap let loose is followed; a shot that went off
    /// by the launcher leaves nothing to see at the castle; otherwise the camera goes to the castle.
    void LookAfterSecondTap(const std::optional<Vec3>& shot);
    bool IsTweening() const { return _tween.IsRunning(); }
    bool IsZoomyawing() const { return _zoomyawing; }
    /// The castle's seat (`CastleCamera::Seat`) is near enough for chunks to be thrown at it.
    bool IsNotTooFar() const;
    bool Locked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }

    pelto::CastleCamera* CastleCamera() const { return _castle_camera; }
    ProjectilePathDrawer* PathDrawer() const { return _path_drawer; }
    /// Draws the layer "Overlay" above the HUD. Its object is switched off under panels.
    Camera* ParticleCamera() const { return _particle_camera; }

private:
    struct FollowParams {
        int id = 0;  ///< The pool may hand the same projectile out for another shot.
        Vec3 velocity;
    };

    bool IsTweeningTo(const Vec3& point) const { return IsTweening() && Distance(_tween_target, point) < Epsilon; }
    void TweenFinished();
    /// Keeps the view framed when the window changes shape.
    void Reframe();
    /// Whether a shot that ends there is not worth a look at the castle.
    bool IsNearWeapon(const Vec3& point) const;
    void Follow();
    const Projectile* FollowedShot() const;
    void Chase(const Vec3& shot);
    void EndFollow();
    void SpringBack();
    void BeginGesture();

    Ref<pelto::CastleCamera> _castle_camera;
    Ref<ProjectilePathDrawer> _path_drawer;
    Ref<Camera> _particle_camera;

    Ref<Projectile> _follow_target;
    FollowParams _follow_params;
    bool _following = false;
    bool _fixed_delta_adjusted = false;

    /// Of the screen that the rail was laid out for.
    float _aspect = 0;
    TweenHandle _tween;
    Vec3 _tween_target;
    Action _on_tween_complete;
    bool _locked = false;

    bool _zoomyawing = false;
    Vec3 _zoomyaw_start_position;
    float _zoomyaw_start_time = 0;
    float _min_scroll_offset_q = 1;  ///< Pixels that one finger must move in a frame.
};

}  // namespace pelto
