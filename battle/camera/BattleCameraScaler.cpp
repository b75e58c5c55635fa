/*
 * Changes the main camera along two paths. OnUpdate polls for a pinch by two fingers and alters
 * the orthographic size, while the finger events connected in OnEnable track a single finger and
 * shift the camera. Both paths finish in FixCameraPosition, which applies the limits of the
 * rectangle. The size recorded in OnStart is the scale of 1 from which zoom is measured.
 */
#include "battle/camera/BattleCameraScaler.h"

#include "platform/input/Fingers.h"
#include "platform/render/Camera.h"

namespace pelto {
namespace {

// A finger must travel farther than this from where it went down before the view pans, so a tap
// that wavers a little leaves the camera in place.
constexpr float PanThreshold = 0.5f;  ///< World units.

// Subtracting two converted points cancels the camera's own position and leaves the distance
// alone. An orthographic view gives the same sideways distance at every depth, so a depth of 0
// will do; z is dropped so that a pan never changes the camera's depth.
Vec3 WorldMove(const Camera& camera, const Vec2& fromPixel, const Vec2& toPixel) {
    const Vec3 move = camera.ScreenToWorld(Vec3(toPixel, 0)) - camera.ScreenToWorld(Vec3(fromPixel, 0));
    return {move.x, move.y, 0};
}

}  // namespace

void BattleCameraScaler::Describe(Fields& fields) {
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("bottomLeftPos", bottomLeftPos);
    fields("topRightPos", topRightPos);
}

// Without a main camera at this moment the reference size stays at its initial 1.
void BattleCameraScaler::OnStart() {
    if (const Camera* camera = Camera::Main()) {
        _defaultOrthographicSize = camera->orthographicSize;
    }
}

void BattleCameraScaler::OnEnable() {
    // The connections are made under `this`, the key by which OnDisable removes them.
    Fingers::Down().Connect(this, [this](const Finger& finger) { OnFingerDown(finger); });
    Fingers::Held().Connect(this, [this](const Finger& finger) { OnFingerSet(finger); });
    Fingers::Up().Connect(this, [this](const Finger& finger) { OnFingerUp(finger); });
}

void BattleCameraScaler::OnDisable() {
    Fingers::Disconnect(this);
    // No release is reported once disconnected. A finger id left here would make OnFingerDown turn
    // away every new finger after the component is enabled again.
    _finger.reset();
    _isPan = false;
}

void BattleCameraScaler::OnUpdate() {
    Camera* camera = Camera::Main();
    const std::vector<Finger> fingers = Fingers::OutsideUi();
    if (!camera || fingers.size() != 2) {
        return;
    }
    const float spread = Length(fingers[0].position - fingers[1].position);
    // PinchDelta is taken as the change in spread, so subtracting it gives the earlier spread.
    // Both must be positive, since the ratio below divides by one and the new size depends on the
    // other.
    const float previousSpread = spread - Fingers::PinchDelta(fingers);
    if (spread > 0 && previousSpread > 0) {
        // The present scale times the growth of the pinch. With a default and current size of 5
        // and a spread that goes from 200 to 300 pixels, the scale is 1 * 300 / 200 = 1.5 and the
        // size becomes 5 / 1.5, about 3.33.
        const float scale = _defaultOrthographicSize / camera->orthographicSize * spread / previousSpread;
        // A larger scale means a smaller size, hence a closer view. With limits of 1 and 2, a
        // default size of 5 stays between 2.5 and 5. std::clamp requires minScale not to exceed
        // maxScale.
        camera->orthographicSize = _defaultOrthographicSize / std::clamp(scale, minScale, maxScale);
        FixCameraPosition(*camera);
    }
}

void BattleCameraScaler::OnFingerDown(const Finger& finger) {
    // The first finger down outside the interface owns the pan until it lifts; others that come
    // down meanwhile are ignored.
    if (!_finger && !finger.startedOverUi) {
        _finger = finger.id;
    }
}

void BattleCameraScaler::OnFingerSet(const Finger& finger) {
    Camera* camera = Camera::Main();
    // With no finger held, the empty optional is unequal to every id, so this also covers that
    // case.
    if (!camera || _finger != finger.id) {
        return;
    }
    // Once set, the flag stays until the finger lifts, so the pan goes on even when the finger
    // returns close to its starting point.
    _isPan = _isPan || Length(WorldMove(*camera, finger.startPosition, finger.position)) > PanThreshold;
    if (_isPan) {
        // The camera moves against the finger, which keeps the same world point beneath it. Only
        // the step since the previous position is applied, so the travel spent on reaching the
        // threshold is not made up in one jump.
        camera->Object().Translate(-WorldMove(*camera, finger.previousPosition, finger.position));
        FixCameraPosition(*camera);
    }
}

void BattleCameraScaler::OnFingerUp(const Finger& finger) {
    if (_finger == finger.id) {
        _finger.reset();
        _isPan = false;
    }
}

void BattleCameraScaler::FixCameraPosition(Camera& camera) const {
    // Both corners are needed; if either is unset the view is not limited.
    if (!bottomLeftPos || !topRightPos) {
        return;
    }
    const Vec3 excess = camera.ViewportToWorld({1, 1, 0}) - topRightPos->Position();
    const Vec3 shortfall = bottomLeftPos->Position() - camera.ViewportToWorld({0, 0, 0});
    // Each axis is corrected by itself. In a rectangle from 0 to 20, a view from 3 to 23 has an
    // excess of 3 and moves by -3; a view from -2 to 8 has a shortfall of 2 and moves by +2; a
    // view from 5 to 15 stays put.
    const auto correction = [&](int axis) {
        return excess[axis] > 0 ? -excess[axis] : std::max(shortfall[axis], 0.0f);
    };
    camera.Object().Translate({correction(0), correction(1), 0});
}

}  // namespace pelto
