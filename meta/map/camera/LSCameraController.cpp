/*
 * Turns drags into camera movement, lets the map coast after a flick and pulls it back inside the
 * soft limits. ZoomYaw cancels a running tween and records its recent steps, Stop turns them into
 * a velocity, and OnLateUpdate spends it while neither a drag nor a tween holds the camera. Init
 * must come before the first drag, and a drag must end in Stop, or coasting and pulling back stay
 * switched off.
 */
#include "meta/map/camera/LSCameraController.h"

#include "core/Consts.h"
#include "meta/map/camera/LSCamera.h"
#include "platform/input/Fingers.h"
#include "platform/render/Lighting.h"
#include "platform/render/Screen.h"

namespace pelto {
namespace {

constexpr float ShortestDrag = 0.5f;  ///< Pixels.
constexpr float UnitsPerScreen = 40;
/// The end of a drag that counts towards a flick, and how much faster than the finger the map then sets off.
constexpr float FlickSeconds = 0.075f;
constexpr float FlickBoost = FlickSeconds * Consts::DefaultFrameRate;

}  // namespace

void LSCameraController::Describe(Fields& fields) {
    fields("buffer_zones", buffer_zones);
    fields("location_zones", location_zones);
    fields("sky_colors", sky_colors);
    fields("SmoothTime", SmoothTime);
    fields("MinX", MinX);
    fields("MaxX", MaxX);
    fields("absoluteMinX", absoluteMinX);
    fields("absoluteMaxX", absoluteMaxX);
}

void LSCameraController::OnLateUpdate() {
    UpdateSkyLight();
    if (!_camera || _zoomyawing || IsTweening()) {
        return;
    }
    Coast();
    const Vec3 within{_camera->ClampX(Position().x), Position().y, Position().z};
    if (within.x != Position().x) {
        TweenTo(within);
    }
}

void LSCameraController::Init() {
    _camera = Get<LSCamera>();
    _camera->Init(Position(), MinX, MaxX, absoluteMinX, absoluteMaxX);
}

bool LSCameraController::ZoomYaw(std::span<const Finger> fingers) {
    const float pixels = Fingers::DragDelta(fingers).x;
    if (fingers.size() <= 1 && std::abs(pixels) < ShortestDrag) {
        return false;
    }
    CancelTween();
    if (!std::exchange(_zoomyawing, true)) {
        posList.clear();
        _under_inertia = false;
    }
    // Two fingers that hardly move still hold the drag, but do not nudge the map.
    if (std::abs(pixels) <= ShortestDrag) {
        return true;
    }
    const float from = Position().x;
    // The camera goes against the finger: 54 pixels to the left on a screen 1080 wide ask for 2
    // units to the right.
    _camera->MoveToX(from - pixels * UnitsPerScreen / static_cast<float>(Screen::Width()));
    std::erase_if(posList, IsStale);
    // Notes the distance really moved, after damping and limits, so a flick gains no speed the map
    // did not show.
    posList.push_back({Clock::Now(), Position().x - from});
    return true;
}

void LSCameraController::Stop() {
    CancelTween();
    _zoomyawing = false;
    // A finger that rested before lifting has only stale steps left, so the map does not set off.
    std::erase_if(posList, IsStale);
    _under_inertia = MinX < Position().x && Position().x < MaxX;
    _time = _velocity = 0;
    for (const ZoomYawPos& step : std::exchange(posList, {})) {
        _velocity += step.offset / FlickSeconds;
    }
}

// Asking again for the target of a running tween leaves that tween alone instead of starting it
// over.
void LSCameraController::StartTween(const Vec3& p, float d) {
    if (!IsTweening() || _tween_target != p) {
        CancelTween();
        _tween_target = p;
        _tween = Tween::Move(Object(), p, d);
    }
}

void LSCameraController::TweenTo(const Vec3& p) {
    StartTween(p, GetTweenTimeTo(p) / 2);
}

float LSCameraController::GetTweenTimeTo(const Vec3& p) const {
    return Distance(Position(), p) / CameraSpeed;
}

void LSCameraController::CancelTween() {
    _tween.Cancel();
}

bool LSCameraController::IsTweening() const {
    return _tween.IsRunning();
}

void LSCameraController::SetSkyLight(const Color& color) {
    Lighting::Current().ambientSky = color;
}

bool LSCameraController::IsStale(const ZoomYawPos& step) {
    return Clock::Now() - step.time >= FlickSeconds;
}

void LSCameraController::Coast() {
    _under_inertia = _under_inertia && _time <= SmoothTime;
    if (!_under_inertia) {
        return;
    }
    _camera->MoveToX(_camera->ClampX(Position().x + _velocity * FlickBoost * Clock::Delta()));
    // The share kept shrinks with time: at 0.25 seconds a frame of default length keeps 75
    // percent, and one twice as long 56. After one second nothing is left, even if SmoothTime
    // allows more.
    _velocity *= std::pow(1 - Clamp01(_time), Clock::Delta() * Consts::DefaultFrameRate);
    _time += Clock::Delta();
}

void LSCameraController::UpdateSkyLight() const {
    const float x = Position().x;
    const auto holds = [x](const Vec2& zone) { return zone.x <= x && x < zone.y; };
    // Buffer zones go before location zones, and a zone includes its start but not its end. There
    // must be at least one colour more than buffer zones. Outside all zones the light stays as it
    // was.
    if (const auto zone = std::ranges::find_if(buffer_zones, holds); zone != buffer_zones.end()) {
        const auto i = zone - buffer_zones.begin();
        SetSkyLight(Lerp(sky_colors.at(i), sky_colors.at(i + 1), InverseLerp(zone->x, zone->y, x)));
    } else if (const auto place = std::ranges::find_if(location_zones, holds); place != location_zones.end()) {
        SetSkyLight(sky_colors.at(place - location_zones.begin()));
    }
}

}  // namespace pelto
