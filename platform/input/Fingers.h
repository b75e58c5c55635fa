#pragma once

#include <span>
#include <vector>

#include "platform/input/Finger.h"
#include "platform/scene/Callback.h"

/// The fingers on the screen. Their events come before a frame's updates, after the interface has had its clicks, and
/// whatever the fingers are over.
///
///     void OnEnable() override { Fingers::Tapped().Connect(this, [this](const Finger& finger) { ... }); }
///     void OnDisable() override { Fingers::Disconnect(this); }
namespace pelto::Fingers {

using Event = Signal<const Finger&>;

Event& Down();
/// Every frame for each finger, from the one in which it lands to the one before it lifts.
Event& Held();
Event& Up();
/// After `Up`, for a short touch that stayed in place.
Event& Tapped();
/// From all four.
void Disconnect(Owner owner);

/// In order of landing. A finger is still listed in the frame in which it lifts.
const std::vector<Finger>& All();
/// Without those that started over the interface or are over it.
std::vector<Finger> OutsideUi();

/// How far they moved in this frame on average, in pixels.
Vec2 DragDelta(std::span<const Finger> fingers);
/// The pixels by which the first two moved apart in this frame; 0 for fewer.
float PinchDelta(std::span<const Finger> fingers);

}  // namespace pelto::Fingers
