#pragma once

#include <optional>

#include "core/utils/MinMax.h"
#include "level/sublevels/LevelCameraParams.h"
#include "platform/scene/Component.h"

namespace pelto {

class Camera;

/// Where the battle camera may stand: a straight rail from a viewpoint at the launcher to one at the castle. Zooming
/// out slides both ends towards a point from which the whole playfield is seen. `CameraController` does the moving.
class CastleCamera final : public Component {
public:
    static constexpr float Epsilon = 0.01f;  ///< World units within which the camera is at a place.

    float rubberDamp = 0.15f;            ///< The share of a drag that counts beyond either end of the rail.
    float zoomRubberDamp = 0.2f;         ///< The share of a zoom that counts beyond the largest scale.
    float weaponWidth = 14;              ///< World units.
    float defaultDistanceToWeapon = 45;  ///< World units from the launcher's viewpoint to the plane z = 0.
    float heightToYRatio = 0.15f;        ///< The height of that viewpoint, as a share of its view's.
    float padding = 10;                  ///< World units of playfield left of the launcher and right of the castle.
    MinMax scaleRange{0.6f, 1.1f};

    void Describe(Fields& fields) override;

    void Init();
    void SetLevelParams(const LevelCameraParams& level_params);
    /// Lays the rail out afresh for a screen of another shape, and keeps the camera as far along it and as zoomed.
    void Reframe();
    /// Brings `ViewSize` up to date.
    void UpdateView();

    float GetViewHeightAtDistance(float distance) const { return GetFrustumAtDistance(distance).y; }
    Vec2 GetFrustumAtDistance(float distance) const;
    float GetDistanceByViewHeight(float view_height) const;
    /// Negative.
    float GetZAtViewWidth(float view_width) const;
    /// The edges of the playfield. They need level parameters.
    float GetWorldLeftX() const;
    float GetWorldRightX() const;

    /// Points on the line of the rail; 0 without level parameters.
    float GetZAtX(float x) const;
    float GetYAtZ(float z) const;
    float GetXAtZ(float z) const;
    float ClampX(float x) const;
    float ClampZ(float z) const { return std::clamp(z, MinZ(), MaxZ()); }
    /// At that x, with the height and distance of the nearest point of the rail.
    Vec3 PointAtX(float x) const;

    void MoveToX(float x);
    void Drag(float drag_x);
    /// One step of a pinch. The camera keeps its place along the rail.
    void Scale(float scale_delta);
    void UpdateScale(float scale);
    void ClampScale() { UpdateScale(ClampScale(_scale)); }
    float ClampScale(float scale) const { return std::clamp(scale, scaleRange.min, scaleRange.max); }
    /// Leaves the viewpoints where they are.
    void ResetScale() { _scale = 1; }

    float CurrentScale() const { return _scale; }
    /// Null before the first castle is set up.
    const LevelCameraParams* LevelParams() const { return _level_params ? &*_level_params : nullptr; }
    pelto::Camera* Camera() const { return _camera; }
    const Vec3& WeaponPos() const { return _weapon_pos; }
    const Vec3& CastlePos() const { return _castle_pos; }
    const Vec3& DefaultWeaponPos() const { return _def_weapon_pos; }
    const Vec3& DefaultCastlePos() const { return _def_castle_pos; }
    float MinX() const { return _weapon_pos.x; }
    float MaxX() const { return _castle_pos.x; }
    float MinZ() const { return std::min(_weapon_pos.z, _castle_pos.z); }
    float MaxZ() const { return std::max(_weapon_pos.z, _castle_pos.z); }
    /// The width and height of the view at z = 0: from the castle's viewpoint, and from where the camera is.
    const Vec2& DefaultViewSize() const { return _default_view_size; }
    const Vec2& ViewSize() const { return _view_size; }

    /// Zoomed out as far as it goes.
    bool IsAtMaxScale() const;
    bool IsAtWeapon() const { return Distance(Position(), _weapon_pos) < Epsilon; }
    bool IsWeaponInView() const;
    bool IsCastleInView() const;
    /// The castle's standard viewpoint as a 16:9 screen places it. A chunk thrown at the player flies there, and may
    /// knock others on its way, so it must not follow the player's screen or zoom.
    Vec3 Seat() const;
    /// World units across from the launcher's viewpoint to the castle's, as a 16:9 screen lays the rail out.
    float StandardRailSpan() const;
    /// Where the camera stands along the rail: 0 at the launcher, 1 at the castle.
    float ShareOfRail() const;

private:
    void SetDefaultCornerPoints();
    Vec3 GetRatioCorrection(float aspect) const;
    /// Follows the rail from one coordinate to another.
    float AlongRail(int fromAxis, float value, int toAxis) const;

    Ref<pelto::Camera> _camera;
    std::optional<LevelCameraParams> _level_params;
    float _scale = 1;
    float _scale_point_ratio = 1;  ///< Where on the rail the camera stood at the last zoom: 0 launcher, 1 castle.
    Vec3 _def_weapon_pos;
    Vec3 _def_castle_pos;
    Vec3 _weapon_pos;
    Vec3 _castle_pos;
    Vec3 _convergence_pos;
    Vec2 _default_view_size;
    Vec2 _view_size;
};

}  // namespace pelto
