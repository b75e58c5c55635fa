/*
 * Carries out a tutorial's shot on the current weapon and keeps no state of its own, so each
 * answer is read afresh from the engine. A lesson checks CanBegin, moves the camera, starts the
 * swing, polls for its reaching the release point or failing, and ends with FireFromPosition.
 * Swing and release both go through the weapon manager's Fire.
 */
#include "battle_ui/tutorials/ScriptedShot.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/BattleActivity.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/touch/TouchController.h"
#include "castle/blocks/HealthPoints.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto::ScriptedShot {
namespace {

constexpr float LowestRelease = 15;  ///< Below this height the sling is still on its way back.

// Both pointers are followed as they are, so callers need a current weapon that carries a
// WeaponTrebuchet.
WeaponTrebuchet& Trebuchet() {
    return *Engine::weaponManager->CurrentWeapon()->Get<WeaponTrebuchet>();
}

}  // namespace

bool CanBegin() {
    return !Engine::StoryActive() && Engine::touchController->CanFire();
}

void SendCameraToWeapon() {
    if (!Engine::camera->IsCameraAtWeapon() && !Engine::camera->IsCameraTweeningToWeapon()) {
        Engine::touchController->TweenToWeapon();
    }
}

void StartSwing() {
    Engine::weaponManager->Fire();
}

bool HasSwingReached(const Vec3& release_position) {
    const Vec3 sling = Trebuchet().SlingPosition();
    // For a release at x = -58, a sling at (-57, 20) has arrived, while one at (-57, 10) has not,
    // being below 15.
    return Trebuchet().IsAiming() && sling.x > release_position.x && sling.y > LowestRelease;
}

bool HasSwingFailed() {
    return !Trebuchet().IsAiming();
}

void ShowPath() {
    Trebuchet().BuildProjectilePath();
}

void HidePath() {
    Trebuchet().ClearProjectilePath();
}

Projectile* FireFromPosition(const Vec3& position, const Vec3& velocity, float hp) {
    WeaponTrebuchet& trebuchet = Trebuchet();
    // The sling is already somewhat past the point when HasSwingReached notices it, so it is put
    // back to make the throw start from the same place.
    trebuchet.RewindSlingTo(position);
    trebuchet.SetVelocity(velocity);
    Engine::weaponManager->Fire();
    Engine::ResetTimeScale();
    Projectile* shot = trebuchet.CurrentProjectile();
    if (shot && hp > 0) {
        shot->Get<HealthPoints>()->hp = hp;
    }
    return shot;
}

bool HasFallenShort() {
    const bool movingOn =
        Engine::SublevelCompleted() || Engine::gameController->levelResultLogic()->CheckingSteadySceneActive();
    return !movingOn && !IsDestructionUnderWay() && !Engine::camera->IsFollowingTarget() &&
           Engine::IsCurrentSceneStable();
}

}  // namespace pelto::ScriptedShot
