/*
 * Slides the map's camera along x and fits its view to the shape of the screen. Init must run
 * before MoveToX, since until then every limit is 0.
 */
#include "meta/map/camera/LSCamera.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace pelto {

void LSCamera::Init(const Vec3& default_pos, float minx, float maxx, float absolute_minx, float absolute_maxx) {
    FitWidth();
    ViewSize = GetViewSizeAtDistance(default_pos.z);
    MinX = minx;
    MaxX = maxx;
    _absolute_min_x = absolute_minx;
    _absolute_max_x = absolute_maxx;
    Object().SetPosition({minx, default_pos.y, default_pos.z});
}

void LSCamera::MoveToX(float x) {
    const float from = Position().x;
    // Only a move further out from beyond a soft limit is damped: with MaxX at 10, going from 11
    // towards 13 ends at 11.4, while the way back runs at full speed.
    const bool stretching = x > from ? from > MaxX : from < MinX;
    const float wanted = stretching ? from + (x - from) * RubberDamp : x;
    Object().SetPosition({std::min(std::max(wanted, _absolute_min_x), _absolute_max_x), Position().y, Position().z});
}

void LSCamera::FitWidth() {
    if (_scene_fields_of_view.empty()) {
        for (Camera* camera : Object().FindAll<Camera>(Search::All)) {
            _scene_fields_of_view.emplace_back(camera, camera->fieldOfView);
        }
    }
    const float aspect = Screen::Aspect();
    if (aspect == _fitted_aspect) {
        return;
    }
    _fitted_aspect = aspect;
    const float widening = std::max(1.0f, WidestFramedAspect / aspect);
    for (auto& [camera, degrees] : _scene_fields_of_view) {
        if (camera) {
            // The visible size grows with the tangent of half the angle, so the tangent is scaled:
            // on a 4:3 screen the factor is 1.33, and 60 degrees become about 75.
            camera->fieldOfView = 2 * glm::degrees(std::atan(widening * std::tan(glm::radians(degrees) / 2)));
        }
    }
    ViewSize = GetViewSizeAtDistance(Position().z);
}

float LSCamera::ClampX(float x) const {
    return std::min(std::max(x, MinX), MaxX);
}

float LSCamera::GetViewHeightAtDistance(float distance) const {
    return GetViewSizeAtDistance(distance).y;
}

Vec2 LSCamera::GetViewSizeAtDistance(float distance) const {
    return Get<Camera>()->ViewSizeAt(std::abs(distance));
}

}  // namespace pelto
