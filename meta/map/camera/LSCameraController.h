#pragma once

#include "platform/animation/Tween.h"
#include "platform/input/Finger.h"
#include "platform/scene/Component.h"

namespace pelto {

class LSCamera;

/// Drives the map's camera: by the finger, then by inertia, and back from beyond its limits. The light of the sky
/// changes with the landscape under it.
class LSCameraController final : public Component {
public:
    static constexpr float CameraSpeed = 10;  ///< World units a second.

    std::vector<Vec2> buffer_zones;  ///< From and to x. Zone i blends sky colour i into the next.
    std::vector<Vec2> location_zones;
    std::vector<Color> sky_colors;
    float SmoothTime = 2;  ///< Seconds that inertia lasts at most.
    float MinX = 0;
    float MaxX = 0;
    float absoluteMinX = 0;
    float absoluteMaxX = 0;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Init();
    /// One step of a drag. False when the fingers do not amount to one.
    bool ZoomYaw(std::span<const Finger> fingers);
    /// The fingers have lifted.
    void Stop();
    void StartTween(const Vec3& p, float d);
    void TweenTo(const Vec3& p);
    float GetTweenTimeTo(const Vec3& p) const;
    void CancelTween();
    bool IsTweening() const;
    static void SetSkyLight(const Color& color);

private:
    struct ZoomYawPos {
        float time;
        float offset;
    };

    static bool IsStale(const ZoomYawPos& step);
    void Coast();
    void UpdateSkyLight() const;

    Ref<LSCamera> _camera;
    bool _zoomyawing = false;
    TweenHandle _tween;
    Vec3 _tween_target;
    float _velocity = 0;  ///< World units a second, so that a flick goes as far at any frame rate.
    bool _under_inertia = false;
    float _time = 0;
    std::vector<ZoomYawPos> posList;
};

}  // namespace pelto
