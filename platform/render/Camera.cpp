/*
 * Turns points and rays between world, viewport and screen, and builds the view that a frame is
 * drawn with. The conversions all rest on `ViewSizeAt`, and the screen versions only scale
 * viewport points by the screen's size. Enabled cameras are in the roster, from which `Main` takes
 * the one with the lowest depth.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Roster.h"
#include "platform/render/Screen.h"

namespace pelto {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Roster<Camera>::All();
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::depth);
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("near", nearPlane);
    fields("far", farPlane);
    fields("depth", depth);
    fields("layers", layers);
    fields("hiddenLayers", hiddenLayers);
    fields("clear", clear);
    fields("background", background);
    fields("allowMSAA", allowMSAA);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}
void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // At 60 degrees and a distance of 10 the height is 2 * 10 * tan(30°), about 11.5. An
    // orthographic view is as large at any distance.
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
    return {height * Screen::Aspect(), height};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    // The conjugate of a unit quaternion is its inverse, so `local.z` is the distance along the
    // camera's forward.
    const Vec3 local = glm::conjugate(Rotation()) * (point - Position());
    const Vec2 size = ViewSizeAt(local.z);
    // A perspective view has no size at the camera itself, so such a point counts as the centre
    // instead of dividing by zero.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    return Position() + Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ViewportRay(const Vec2& point) const {
    // Starting on the near plane rather than at the camera's position also suits orthographic
    // views, whose rays are parallel.
    const Vec3 origin = ViewportToWorld({point, nearPlane});
    return {origin, Normalized(ViewportToWorld({point, farPlane}) - origin)};
}

Ray Camera::ScreenRay(const Vec2& point) const {
    return ViewportRay(point / Screen::Size());
}

View Camera::CurrentView() const {
    const Vec2 half = ViewSizeAt(nearPlane) / 2.0f;
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    // Only the drawn view takes `drawOffset`; the point conversions above use the plain position.
    return {Vec3(Object().DrawMatrix()[3]) + drawOffset, Rotation(),
            project(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)};
}

}  // namespace pelto
