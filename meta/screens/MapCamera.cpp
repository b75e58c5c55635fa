/*
 * Works out how far a camera may pan and zoom over the map, and moves it accordingly. `Init` has
 * to run first, since the other calculations use the camera and the default view size that it
 * stores. Scale and distance are two forms of one value, tied by the height of the view, so a zoom
 * ends as a move along z. The limits of x and y depend on z and widen as less of the map is in
 * view.
 */
#include "meta/screens/MapCamera.h"

#include "platform/base/Resettable.h"
#include "platform/render/Camera.h"

namespace pelto {
namespace {

/// World units. Rounding must not leave the camera for ever just outside a limit that it has glided to.
constexpr float Tolerance = 0.001f;

struct SavedZoom {
    float scale = -1;
};
Resettable<SavedZoom> saved;

/// Content that is smaller than the view stays centred.
MinMax Leeway(float content, float view) {
    // Content 100 wide in a view of 60 leaves 20 on either side; in a view of 120 the difference
    // is negative and both limits become 0.
    const float half = std::max(content - view, 0.0f) / 2;
    return {-half, half};
}

float Clamp(float value, const MinMax& limits) {
    return std::max(limits.min, std::min(value, limits.max));
}

bool IsOutside(float value, const MinMax& limits) {
    return std::abs(value - Clamp(value, limits)) > Tolerance;
}

float Rubber(float from, float to, const MinMax& limits) {
    // Damping starts once `from` itself is past the limit: with a maximum of 20, a move from 21 to
    // 23 ends at 21.2, while 19 to 21 and 21 to 19 are carried out in full.
    const bool fartherOut = to > from ? from > limits.max : from < limits.min;
    return fartherOut ? from + (to - from) * MapCamera::RubberDamp : to;
}

}  // namespace

float MapCamera::SavedScale() {
    return saved->scale;
}

void MapCamera::SetSavedScale(float scale) {
    saved->scale = scale;
}

void MapCamera::Describe(Fields& fields) {
    fields("contentSize", contentSize);
    fields("allowXYRubber", allowXYRubber);
    fields("allowZRubber", allowZRubber);
    fields("scaleRange", scaleRange);
    fields("scaleRangeDiff", scaleRangeDiff);
}

void MapCamera::Init() {
    _camera = pelto::Camera::Main();
    _default_view_size = GetViewSizeAtDistance(Position().z);
    // If the view is 2 wide at distance 1 and grows in step with it, a map 100 wide fills it from
    // 50 away. Found at z -25, the camera then gets scales from 0.5 to 1 and z limits of -50 and
    // -25.
    const float farthest = contentSize.x / GetViewSizeAtDistance(1).x;
    const float smallest = GetScaleByViewHeight(GetViewHeightAtDistance(farthest));
    scaleRange = {smallest, smallest + scaleRangeDiff};
    _z_limits = {-farthest, -GetDistanceAtScale(scaleRange.max)};
    UpdateView();
}

void MapCamera::UpdateView() {
    _viewSize = GetViewSizeAtDistance(Position().z);
    _scale = ClampScale(GetScaleByViewHeight(_viewSize.y));
}

Vec2 MapCamera::GetViewSizeAtDistance(float distance) const {
    return _camera->ViewSizeAt(std::abs(distance));
}

MinMax MapCamera::GetXLimitsAtZ(float z) const {
    return Leeway(contentSize.x, GetViewSizeAtDistance(z).x);
}

MinMax MapCamera::GetYLimitsAtZ(float z) const {
    return Leeway(contentSize.y, GetViewSizeAtDistance(z).y);
}

bool MapCamera::IsOutsideOfViewSize() const {
    return IsOutside(Position().x, XLimits()) || IsOutside(Position().y, YLimits());
}

bool MapCamera::IsOutsideOfCameraDistance() const {
    return IsOutside(Position().z, _z_limits);
}

// Uses the limits at the camera's present z, not at `to.z`.
Vec3 MapCamera::ClampXY(const Vec3& to) const {
    return {Clamp(to.x, XLimits()), Clamp(to.y, YLimits()), to.z};
}

float MapCamera::ClampZ(float z) const {
    return Clamp(z, _z_limits);
}

float MapCamera::ClampScale(float scale) const {
    return Clamp(scale, scaleRange);
}

void MapCamera::MoveTo(float x, float y, float z) {
    const Vec3 from = Position();
    Object().SetPosition(allowXYRubber
                             ? Vec3(Rubber(from.x, x, GetXLimitsAtZ(z)), Rubber(from.y, y, GetYLimitsAtZ(z)), z)
                             : ClampXY({x, y, z}));
}

void MapCamera::Scale(float scale_delta) {
    const float wanted = _scale + scale_delta;
    // At scale 1.2 with a largest of 1.25, a pinch of 0.1 is ignored, or with rubber gives 1.21.
    if (scale_delta <= 0 || wanted <= scaleRange.max) {
        SetScale(std::max(wanted, scaleRange.min));
    } else if (allowZRubber) {
        SetScale(_scale + scale_delta * RubberDamp);
    }
}

void MapCamera::SetScale(float scale) {
    _scale = scale;
    MoveTo(Position().x, Position().y, -GetDistanceAtScale(scale));
}

}  // namespace pelto
