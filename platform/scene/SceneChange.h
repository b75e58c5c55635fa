#pragma once

/// The two halves of a change of scene, between which the main loop renews what belongs to one scene alone.
namespace pelto::SceneChange {

/// When a requested scene is ready, destroys the old one and returns true.
bool Begin();
/// Wakes the new scene.
void Complete();

}  // namespace pelto::SceneChange
