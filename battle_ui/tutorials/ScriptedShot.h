#pragma once

#include "platform/math/Math.h"

namespace pelto {

class Projectile;

/// The steps of a shot that a tutorial times for the player. They need a battle.
namespace ScriptedShot {

/// The castle stands, nobody is talking and the launcher is loaded.
bool CanBegin();
void SendCameraToWeapon();
void StartSwing();
/// The sling has come over the top as far as that point.
bool HasSwingReached(const Vec3& release_position);
/// The swing was given up without coming there, as it is when the launcher stands in the wrong place.
bool HasSwingFailed();

void ShowPath();
void HidePath();

/// Releases the shot from there, which also restarts time. The trebuchet throws with its sling's own velocity, whatever
/// `velocity` says. With an `hp` of 0 the projectile keeps its own. Null when nothing was thrown.
Projectile* FireFromPosition(const Vec3& position, const Vec3& velocity, float hp);

/// The shot is spent and the battle is not about to move on.
bool HasFallenShort();

}  // namespace ScriptedShot
}  // namespace pelto
