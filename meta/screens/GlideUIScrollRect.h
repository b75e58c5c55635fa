#pragma once

#include <deque>
#include <span>

#include "platform/animation/Tween.h"
#include "platform/input/Finger.h"

namespace pelto {

class MapCamera;

/// Turns fingers into the pans and pinches of a `MapCamera`. Let go, the camera coasts, or glides back inside its
/// limits. The scene calls `Init` once, then `ZoomYaw` while fingers are down and `Stop` when they lift.
class GlideUIScrollRect final : public Component {
public:
    static constexpr float zoomingResponseSensitivity = 0.1f;
    static constexpr float CameraSpeed = 10;  ///< World units a second of a glide.

    float SmoothTime = 2;  ///< Seconds that it coasts at most.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    void Init();
    /// False when the fingers did too little to count.
    bool ZoomYaw(std::span<const Finger> fingers);
    void Stop();

    void StartTween(const Vec3& p, float d);
    float GetTweenTimeTo(const Vec3& p) const { return Distance(Position(), p) / CameraSpeed; }
    void CancelTween() { _tween.Cancel(); }
    bool IsTweening() const { return _tween.IsRunning(); }
    MapCamera* Camera() const { return _camera; }

private:
    struct ZoomYawPos {
        float time = 0;
        Vec3 offset;
    };

    void Pan(const Vec2& pixels);
    void Coast();

    Ref<MapCamera> _camera;
    TweenHandle _tween;
    Vec3 _tweenTarget;
    Vec3 _velocity;  ///< World units a frame.
    float _time = 0;
    bool _zoomyawing = false;
    bool _under_inertia = false;
    std::deque<ZoomYawPos> posList;  ///< The last steps of the pan, oldest first.
};

}  // namespace pelto
