/*
 * Moves the map's camera by finger, then lets it coast and pulls it back inside its limits. While
 * fingers are down, `ZoomYaw` passes drags and pinches to the `MapCamera` and keeps the latest
 * steps; `Stop` turns those steps into a velocity. After that `OnLateUpdate` does the work each
 * frame: it coasts, refreshes the view, and starts a glide if the camera is out of bounds. A touch
 * that counts cancels a running glide, so the two do not pull against each other.
 */
#include "meta/screens/GlideUIScrollRect.h"

#include "core/utils/CommonUtils.h"
#include "meta/screens/MapCamera.h"
#include "platform/input/Fingers.h"
#include "platform/render/Screen.h"

namespace pelto {
namespace {

constexpr float SmallestDrag = 0.5f;  ///< Pixels in a frame.
constexpr float ScalePerPixel = 0.01f;
constexpr float UnitsPerScreenWidth = 20;
constexpr std::size_t MostSteps = 20;
constexpr float FlickSeconds = 0.075f;  ///< The steps this recent make up the speed at release.
constexpr float CoastDecay = 0.5f;      ///< Each frame.
constexpr float ReturnTimeShare = 0.5f;

}  // namespace

void GlideUIScrollRect::Describe(Fields& fields) {
    fields("SmoothTime", SmoothTime);
    fields("_camera", _camera);
}

void GlideUIScrollRect::OnCreate() {
    CommonUtils::Print("Go");
}

void GlideUIScrollRect::Init() {
    CancelTween();
    _zoomyawing = _under_inertia = false;
    _velocity = Vec3(0);
    _time = 0;
    _camera->Init();
}

bool GlideUIScrollRect::ZoomYaw(std::span<const Finger> fingers) {
    const Vec2 drag = Fingers::DragDelta(fingers);
    const bool pinch = fingers.size() > 1;
    if (!pinch && Length(drag) < SmallestDrag) {
        return false;
    }
    CancelTween();
    if (!std::exchange(_zoomyawing, true)) {
        posList.clear();
        _under_inertia = false;
    }
    if (pinch) {
        _camera->Scale(Fingers::PinchDelta(fingers) * ScalePerPixel * zoomingResponseSensitivity);
        _camera->SaveScale();
    }
    if (std::abs(drag.x) > SmallestDrag || std::abs(drag.y) > SmallestDrag) {
        Pan(drag);
    }
    return true;
}

// The screen's width sets the scale on both axes: 50 pixels on a screen 1000 wide move the camera
// one unit, against the drag. The step kept is the distance really moved, after clamping or
// damping, so a push that a limit stops adds no speed.
void GlideUIScrollRect::Pan(const Vec2& pixels) {
    const Vec3 from = Position();
    const Vec2 step = pixels * UnitsPerScreenWidth / Screen::Size().x;
    _camera->MoveTo(from.x - step.x, from.y - step.y, from.z);
    posList.push_back({Clock::Now(), Position() - from});
    if (posList.size() > MostSteps) {
        posList.pop_front();
    }
}

void GlideUIScrollRect::Stop() {
    CancelTween();
    _zoomyawing = false;
    if (!_camera->IsOutsideOfViewSize()) {
        _time = 0;
        _under_inertia = true;
        _velocity = Vec3(0);
        // The recent steps are added up, not averaged: three of 0.1 give 0.3, which `Coast` moves
        // in its first frame and then cuts to 0.15.
        for (const auto& [time, offset] : posList) {
            _velocity += Clock::Now() - time < FlickSeconds ? offset : Vec3(0);
        }
    }
    posList.clear();
}

void GlideUIScrollRect::OnLateUpdate() {
    if (!_camera || !_camera->Camera() || _zoomyawing || IsTweening()) {
        return;
    }
    Coast();
    _camera->UpdateView();
    if (_camera->IsOutsideOfViewSize() || _camera->IsOutsideOfCameraDistance()) {
        // Depth and sides are put right in one glide. A target 10 units away takes 10 / 10 * 0.5,
        // half a second.
        const Vec3 inside = _camera->ClampXY({Position().x, Position().y, _camera->ClampZ(Position().z)});
        StartTween(inside, GetTweenTimeTo(inside) * ReturnTimeShare);
    }
}

void GlideUIScrollRect::Coast() {
    if (!_under_inertia || _time > SmoothTime) {
        _under_inertia = false;
        _time = 0;
        return;
    }
    const Vec3 to = _camera->ClampXY(Position() + _velocity);
    _camera->MoveTo(to.x, to.y, Position().z);
    _velocity = Lerp(_velocity, Vec3(0), _time) * CoastDecay;
    _time += Clock::Delta();
}

void GlideUIScrollRect::StartTween(const Vec3& p, float d) {
    if (IsTweening() && _tweenTarget == p) {
        return;
    }
    CancelTween();
    _tweenTarget = p;
    _tween = Tween::Move(Object(), p, d).SetEase(Ease::OutCubic);
}

}  // namespace pelto
