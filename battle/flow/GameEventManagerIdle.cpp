/*
 * Runs once per late update: a pressed back key is answered, and otherwise, on the player's turn,
 * idleness is watched. WatchIdleness adds up calm time with the castle in view and, at the limit,
 * puts an arrow on each character of the current sublevel. It also lets the survivors laugh once
 * the scene has slowed down enough. The idle time is shared with ResetInactivityTime and the goal
 * bar's touch zone.
 */
#include "battle/camera/CameraController.h"
#include "battle/flow/BattleActivity.h"
#include "battle/flow/GameEventManager.h"
#include "battle_ui/GameUIController.h"
#include "castle/ground/SceneVelocity.h"
#include "castle/units/Character.h"
#include "castle/units/CharacterAnimationController.h"
#include "castle/units/UnitEmplacementArrow.h"
#include "core/services/AdManager.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/Collider.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

// Replaces the first limit of 5 seconds as soon as one hint has come due.
constexpr float LaterHintSeconds = 8.5f;

bool IsBusy() {
    return IsDestructionUnderWay() || !Engine::IsCurrentSceneStable();
}

bool IsPlayersTurn() {
    return Engine::camera && Engine::gameUIController && Engine::gameUIController->UIInitialized() &&
           !Engine::IsPaused() && !Engine::SublevelCompleted() && !Engine::StoryActive();
}

Vec3 MiddleOf(const Character& unit) {
    std::optional<Bounds> bounds;
    for (const Collider* collider : unit.Object().FindAll<Collider>()) {
        // The first collider's own bounds start the box, so the origin is not drawn in: spans of 2
        // to 4 and 5 to 6 give a middle of 4, not 3. A unit without colliders gives its position.
        bounds = bounds.value_or(collider->WorldBounds());
        bounds->Include(collider->WorldBounds());
    }
    return bounds ? bounds->Center() : unit.Position();
}

}  // namespace

void GameEventManager::OnLateUpdate() {
    if (AdManager::AdActive()) {
        // The key that closes a video may still be down when the video is gone.
        _back_key.Hold();
    }
    if (_back_key.Pressed()) {
        OnBackKey();
    } else if (IsPlayersTurn()) {
        WatchIdleness();
    }
}

void GameEventManager::WatchIdleness() {
    const SceneVelocity* velocity = Engine::sceneVelocity;
    if (_wait_to_laugh && velocity && velocity->AdjustedMaxVelocity() < scene_velocity_laugh_threshold) {
        _wait_to_laugh = false;
        EveryoneLaughs();
    }
    // There is a third case, in which the time stands still: a calm scene with the castle out of
    // view neither adds to it nor resets it.
    if (!IsBusy() && Engine::camera->CastleCamera()->IsCastleInView()) {
        _inactivity_time += Clock::Delta();
    } else if (velocity && velocity->CanReadVelocity() && !velocity->IsSteady()) {
        _inactivity_time = 0;
    }
    // Calm cannot be read for a part of every second, and a hint that came due then would be lost.
    if (_inactivity_time >= _max_inactivity_time && !IsBusy()) {
        OnInactivityDetected();
        _inactivity_time = 0;
        _max_inactivity_time = LaterHintSeconds;
    }
}

void GameEventManager::OnInactivityDetected() {
    if (IsBusy()) {
        return;
    }
    for (Character* unit : CurrentSublevel()->Object().FindAll<Character>()) {
        HighlightUnit(*unit);
    }
}

void GameEventManager::HighlightUnit(Character& unit) {
    const Vec3 middle = MiddleOf(unit);
    // An arrow from an earlier hint is moved and switched on again, so repeated hints do not pile
    // up arrows on a unit.
    const auto* kept = unit.Object().Find<UnitEmplacementArrow>(Search::All);
    SceneObject* arrow =
        kept ? &kept->Object() : EffectFactory::Create("UnitEmplacementArrow", {}, Quat(), &unit.Object(), false, 0);
    if (arrow) {
        arrow->SetPosition(middle);
        arrow->SetActive(true);
    }
}

void GameEventManager::EveryoneLaughs() {
    for (auto* unit : CurrentSublevel()->Object().FindAll<CharacterAnimationController>()) {
        unit->LaughNext();
    }
}

}  // namespace pelto
