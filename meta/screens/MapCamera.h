#pragma once

#include "core/utils/MinMax.h"
#include "platform/scene/Component.h"

namespace pelto {

class Camera;

/// The limits of a camera that pans and zooms over a flat map centred on the origin, looking at it from negative z.
/// Its scale is 1 where `Init` found it, and larger nearer the map.
class MapCamera final : public Component {
public:
    static constexpr float RubberDamp = 0.1f;  ///< The share of a move or a zoom that is carried out beyond a limit.

    Vec2 contentSize{100, 100};  ///< World units. Fully zoomed out, its width fills the view; its height must too.
    bool allowXYRubber = false;  ///< Moves beyond the limits are damped instead of stopped.
    bool allowZRubber = false;   ///< The same for zooming in.
    MinMax scaleRange{0.51f, 1.25f};
    float scaleRangeDiff = 0.5f;  ///< How far the largest scale lies above the smallest.

    /// The scale after the last pinch, in any scene; -1 before the first.
    static float SavedScale();
    static void SetSavedScale(float scale);

    void Describe(Fields& fields) override;

    void Init();
    void UpdateView();
    const Vec2& ViewSize() const { return _viewSize; }
    /// Null before `Init`.
    pelto::Camera* Camera() const { return _camera; }

    MinMax XLimits() const { return GetXLimitsAtZ(Position().z); }
    MinMax YLimits() const { return GetYLimitsAtZ(Position().z); }
    MinMax GetXLimitsAtZ(float z) const;
    MinMax GetYLimitsAtZ(float z) const;
    bool IsOutsideOfViewSize() const;
    bool IsOutsideOfCameraDistance() const;
    Vec3 ClampXY(const Vec3& to) const;
    float ClampZ(float z) const;
    float ClampScale(float scale) const;

    void MoveTo(float x, float y, float z);
    void Scale(float scale_delta);
    void SetScale(float scale);
    void SaveScale() const { SetSavedScale(ClampScale(_scale)); }

    Vec2 GetViewSizeAtDistance(float distance) const;
    float GetViewHeightAtDistance(float distance) const { return GetViewSizeAtDistance(distance).y; }
    float GetDistanceByViewHeight(float view_height) const { return view_height / GetViewHeightAtDistance(1); }
    float GetScaleByViewHeight(float view_height) const { return _default_view_size.y / view_height; }
    float GetDistanceAtScale(float to_scale) const { return GetDistanceByViewHeight(_default_view_size.y / to_scale); }

private:
    Vec2 _viewSize{0};
    float _scale = 1;
    Vec2 _default_view_size{0};
    MinMax _z_limits;
    Ref<pelto::Camera> _camera;
};

}  // namespace pelto
