#include "battle/camera/CameraController.h"
#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "platform/input/Fingers.h"
#include "platform/render/Screen.h"

namespace pelto {
namespace {

constexpr float PixelsPerZoomStep = 100;
/// Pixels a frame. A finger that is about to give a second tap is allowed to be less steady.
constexpr float SecondTapScrollOffset = 4;

// A gesture that is this short or this fast is a flick, and carries the camera to the end of the rail.
constexpr float FlickSeconds = 0.18f;
constexpr float FlickSpeed = 80;  ///< World units a second.
constexpr float FlickTimeShare = 0.5f;

}  // namespace

bool CameraController::ZoomYaw(std::span<const Finger> fingers) {
    const float dx = Fingers::DragDelta(fingers).x;
    const bool pinch = fingers.size() > 1;
    if (!pinch && std::abs(dx) < _min_scroll_offset_q) {
        return false;
    }
    SetFollowTarget(nullptr);
    if (!_zoomyawing) {
        BeginGesture();
    }
    if (pinch) {
        _castle_camera->Scale(Fingers::PinchDelta(fingers) / PixelsPerZoomStep * zoomingResponseSensitivity);
        // Zooming shifts the camera too, which must not pass for a flick.
        _zoomyaw_start_position = Position();
    } else if (std::abs(dx) > scrollingResponseSensitivity) {
        _castle_camera->Drag(-dx * _castle_camera->DefaultViewSize().x / Screen::Size().x);
    }
    return true;
}

void CameraController::BeginGesture() {
    _zoomyawing = true;
    _zoomyaw_start_position = Position();
    _zoomyaw_start_time = Clock::RealNow();
    if (Engine::touchController && Engine::touchController->IsWaitingFor2ndTap()) {
        _min_scroll_offset_q = SecondTapScrollOffset;
    }
}

void CameraController::CheckSwipe() {
    const float moved = Position().x - _zoomyaw_start_position.x;
    const float seconds = Clock::RealNow() - _zoomyaw_start_time;
    if (!_zoomyawing || std::abs(moved) < Epsilon ||
        (seconds > FlickSeconds && std::abs(moved) / seconds < FlickSpeed)) {
        return;
    }
    // However far along the rail the flick began, the way to its end takes the same time on every screen: a swipe
    // covers less of the field on a narrower one, and the launcher must not come into reach later there.
    const Vec3& end = moved > 0 ? _castle_camera->CastlePos() : _castle_camera->WeaponPos();
    StartTween(end, _castle_camera->StandardRailSpan() / cameraSpeed * FlickTimeShare);
}

}  // namespace pelto
