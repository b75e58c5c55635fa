#pragma once

#include <functional>
#include <span>

#include "platform/scene/Template.h"

/// The two halves of a change of scene, between which the main loop renews what belongs to one scene alone.
namespace pelto::SceneChange {

/// Does a share of the work that the incoming scene would otherwise do as it comes in, given its tree and the templates
/// that it copies as it wakes; false when nothing was left to do.
using Preparation = std::function<bool(std::span<const Template> incoming)>;

/// When a requested scene is ready, destroys the old one and returns true. A scene loaded asynchronously is first
/// prepared, one frame at a time, for as long as `prepare` finds work.
bool Begin(const Preparation& prepare = {});
/// Wakes the new scene.
void Complete();

}  // namespace pelto::SceneChange
