/*
 * Works out the camera's rail from the level's numbers and the screen's shape, and places the
 * camera on it. SetDefaultCornerPoints derives the standard ends and the point of convergence,
 * UpdateScale derives the current ends from those, and dragging and zooming then read positions
 * off the current line. Init has to come first, since the view sizes are asked of the camera it
 * finds. Moving does not refresh the stored view size; UpdateView does that.
 */
#include "battle/camera/CastleCamera.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace pelto {
namespace {

// Indices into a Vec3, by which AlongRail is told its axes.
enum Coordinate { X, Y, Z };

constexpr float SmallestStep = 0.001f;
constexpr float ShortestRail = 0.1f;  ///< World units below which a place along the rail means nothing.
constexpr float WidestScaleMargin = 0.05f;
constexpr float ConvergenceHeightShare = 0.8f;

// A castle may ask for the camera to come closer, and so a little lower, on a wide screen.
constexpr float WideAspect = 1.4f;
// Multiplied by the aspect in excess of 1.4: at 16:9 that is about 0.38, so the camera drops by
// 0.76 and comes 3.8 nearer.
constexpr Vec3 ApproachPerAspect{0, -2, 10};
/// The launcher's viewpoint shows, on a narrower screen, as much of the field to its right as on this one: from no
/// farther, a 4:3 screen would aim at a castle out of sight.
constexpr float WeaponViewAspect = 16.0f / 9;
constexpr float SeatAspect = 16.0f / 9;

}  // namespace

void CastleCamera::Describe(Fields& fields) {
    fields("rubberDamp", rubberDamp);
    fields("zoomRubberDamp", zoomRubberDamp);
    fields("weaponWidth", weaponWidth);
    fields("defaultDistanceToWeapon", defaultDistanceToWeapon);
    fields("heightToYRatio", heightToYRatio);
    fields("padding", padding);
    fields("scaleRange", scaleRange);
}

void CastleCamera::Init() {
    _camera = Get<pelto::Camera>();
}

void CastleCamera::SetLevelParams(const LevelCameraParams& level_params) {
    _level_params = level_params;
    SetDefaultCornerPoints();
    // Taken while the castle's end is still the standard one, so zooming does not alter the size
    // by which drags are scaled.
    _default_view_size = GetFrustumAtDistance(_castle_pos.z);
    UpdateView();
}

void CastleCamera::Reframe() {
    if (!_level_params) {
        return;
    }
    // Has to be read before the ends are replaced, because the share is measured against the old
    // rail.
    const float along = ShareOfRail();
    // Until a pinch the viewpoints are the standard ones, whatever the scale says.
    const bool zoomed = _weapon_pos != _def_weapon_pos || _castle_pos != _def_castle_pos;
    SetDefaultCornerPoints();
    _default_view_size = GetFrustumAtDistance(_castle_pos.z);
    if (zoomed) {
        UpdateScale(_scale);
    }
    Object().SetPosition(PointAtX(Lerp(MinX(), MaxX(), along)));
    UpdateView();
}

void CastleCamera::UpdateView() {
    _view_size = GetFrustumAtDistance(Position().z);
}

void CastleCamera::SetDefaultCornerPoints() {
    const float left = GetWorldLeftX();
    const float width = GetWorldRightX() - left;
    // On a 4:3 screen the factor is 1.33, which turns 45 units into 60. Screens wider than 16:9
    // keep the 45.
    const float weaponDistance = defaultDistanceToWeapon * std::max(WeaponViewAspect / Screen::Aspect(), 1.0f);
    const Vec2 weaponView = GetFrustumAtDistance(weaponDistance);
    _def_castle_pos = _level_params->zoomParams.castlePos + GetRatioCorrection(Screen::Aspect()) +
                      Axis::Right * _level_params->castlePosX;
    // Half a view to the right of the playfield's edge, so that the left border of the picture
    // falls on that edge.
    _def_weapon_pos = {left + weaponView.x / 2, weaponView.y * heightToYRatio, -weaponDistance};
    // As far back as it takes for the view to be exactly as wide as the playfield.
    _convergence_pos = {left + width / 2, ConvergenceHeightShare * _def_castle_pos.y, GetZAtViewWidth(width)};
    _weapon_pos = _def_weapon_pos;
    _castle_pos = _def_castle_pos;
}

Vec3 CastleCamera::GetRatioCorrection(float aspect) const {
    const float excess = _level_params->zoomParams.use_ratio_adjustment ? aspect - WideAspect : 0;
    return ApproachPerAspect * std::max(excess, 0.0f);
}

Vec2 CastleCamera::GetFrustumAtDistance(float distance) const {
    return _camera->ViewSizeAt(std::abs(distance));
}

float CastleCamera::GetDistanceByViewHeight(float view_height) const {
    // Relies on the view growing in proportion to distance, so the size at distance 1 is the
    // factor.
    return view_height / GetFrustumAtDistance(1).y;
}

float CastleCamera::GetZAtViewWidth(float view_width) const {
    return -view_width / GetFrustumAtDistance(1).x;
}

float CastleCamera::GetWorldLeftX() const {
    return _level_params->weaponPosX - weaponWidth - padding;
}

float CastleCamera::GetWorldRightX() const {
    return _level_params->castlePosX + _level_params->levelBounds.max.x + padding;
}

// Extends the line beyond both ends; callers clamp where they need to. With ends at x 0, z -45 and
// x 100, z -25, an x of 50 gives z -35. A rail with no extent along the source axis yields the
// launcher's value instead of a division by zero.
float CastleCamera::AlongRail(int fromAxis, float value, int toAxis) const {
    const Vec3 rail = _castle_pos - _weapon_pos;
    if (std::abs(rail[fromAxis]) < Epsilon) {
        return _weapon_pos[toAxis];
    }
    return _weapon_pos[toAxis] + (value - _weapon_pos[fromAxis]) * rail[toAxis] / rail[fromAxis];
}

float CastleCamera::GetZAtX(float x) const {
    return AlongRail(X, x, Z);
}

float CastleCamera::GetYAtZ(float z) const {
    return AlongRail(Z, z, Y);
}

float CastleCamera::GetXAtZ(float z) const {
    return AlongRail(Z, z, X);
}

float CastleCamera::ClampX(float x) const {
    // Unlike std::clamp, this stays defined if the castle's end lies left of the launcher's.
    return x > MaxX() ? MaxX() : std::max(x, MinX());
}

Vec3 CastleCamera::PointAtX(float x) const {
    // The height is taken from x, which also serves a rail whose ends are equally far away.
    return {x, AlongRail(X, ClampX(x), Y), ClampZ(GetZAtX(ClampX(x)))};
}

// A step outwards that reaches or passes an end is damped as a whole: at the castle's end, a drag
// of 2 moves the camera 0.3. Steps back towards the rail count in full.
void CastleCamera::MoveToX(float x) {
    Vec3 target = PointAtX(x);
    const float step = x - Position().x;
    if ((x >= MaxX() - Epsilon && step > 0) || (x <= MinX() + Epsilon && step < 0)) {
        target.x = Position().x + step * rubberDamp;
    }
    Object().SetPosition(target);
}

void CastleCamera::Drag(float drag_x) {
    if (std::abs(drag_x) >= SmallestStep) {
        MoveToX(Position().x + drag_x);
    }
}

void CastleCamera::Scale(float scale_delta) {
    if (std::abs(scale_delta) < SmallestStep) {
        return;
    }
    // Fully zoomed out, both ends coincide and no share can be computed. The last one is kept, so
    // zooming in again returns the camera to its former place.
    if (std::abs(MaxX() - MinX()) > ShortestRail) {
        _scale_point_ratio = (Position().x - MinX()) / (MaxX() - MinX());
    }
    // The whole step is damped if it would cross the limit: from 1.05, a step of 0.1 leads to
    // 1.07. The lower limit is hard.
    const bool overshoots = scale_delta > 0 && _scale + scale_delta > scaleRange.max;
    UpdateScale(std::max(_scale + scale_delta * (overshoots ? zoomRubberDamp : 1), scaleRange.min));
    // The end of the rail has moved, not the camera past it, so there is nothing to damp.
    Object().SetPosition(PointAtX(Lerp(MinX(), MaxX(), _scale_point_ratio)));
}

// Starts from the standard ends each time, so repeated steps do not add up errors. With the range
// 0.6 to 1.1, a scale of 0.85 puts each end halfway to the convergence point; above 1.1 only the
// distance shrinks.
void CastleCamera::UpdateScale(float scale) {
    const auto zoomed = [&](const Vec3& standard) {
        return scale > scaleRange.max
                   ? Vec3(standard.x, standard.y, standard.z / scale)
                   : Lerp(_convergence_pos, standard, InverseLerp(scaleRange.min, scaleRange.max, scale));
    };
    _weapon_pos = zoomed(_def_weapon_pos);
    _castle_pos = zoomed(_def_castle_pos);
    _scale = scale;
}

bool CastleCamera::IsAtMaxScale() const {
    // The smallest scale gives the widest view, so with a minimum of 0.6 this holds below 0.65.
    return _scale < scaleRange.min + WidestScaleMargin;
}

bool CastleCamera::IsWeaponInView() const {
    // Uses the view size of the last UpdateView, and needs level parameters.
    return Position().x - _view_size.x / 2 <= _level_params->weaponPosX - weaponWidth / 2;
}

Vec3 CastleCamera::Seat() const {
    if (!_level_params) {
        return Position();
    }
    return _level_params->zoomParams.seat + GetRatioCorrection(SeatAspect) + Axis::Right * _level_params->castlePosX;
}

float CastleCamera::StandardRailSpan() const {
    if (!_level_params) {
        return 0;
    }
    // Repeats the launcher's part of SetDefaultCornerPoints for 16:9, where the distance needs no
    // stretching.
    const float weaponX = GetWorldLeftX() + GetViewHeightAtDistance(defaultDistanceToWeapon) * SeatAspect / 2;
    return std::abs(Seat().x - weaponX);
}

float CastleCamera::ShareOfRail() const {
    const float span = MaxX() - MinX();
    // Clamped because a damped drag can leave the camera beyond an end.
    return std::abs(span) > ShortestRail ? Clamp01((Position().x - MinX()) / span) : 0;
}

bool CastleCamera::IsCastleInView() const {
    return Position().x + _view_size.x / 2 >= GetWorldRightX() - padding;
}

}  // namespace pelto
