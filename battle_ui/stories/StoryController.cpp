/*
 * Plays a list of lines by polling: once the initial delay is over, each update either holds for a
 * shot or, when the current bubble has gone inactive, asks for the next line. Whichever way the
 * story ends, it passes through LeaveStage, which gives back the global story flag and the
 * antialiasing level. Others can watch the object's active state to learn that it is over, as it
 * is destroyed only a little later.
 */
#include "battle_ui/stories/StoryController.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/units/CharacterAnimationController.h"
#include "castle/units/UnitSpeechBubble.h"
#include "core/Engine.h"
#include "core/sound/SoundManager.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/EffectModifier.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr float WideAspect = 1.4f;
constexpr float WideScale = 1.4f;
constexpr float Lift = 2;  ///< Of a bubble above its speaker, in the speaker's heights.
constexpr float WideLift = 2.1f;
constexpr float RemovalDelay = 1;  ///< Seconds.

/// From the swing to the last of what the shot sets off.
bool IsShotUnderWay() {
    const WeaponManager* weapons = Engine::weaponManager;
    const Weapon* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    return (weapon && weapon->IsAiming()) || (weapons && weapons->HasAmmoJobs()) ||
           (Engine::camera && Engine::camera->IsFollowingTarget());
}

void HangOver(UnitSpeechBubble& bubble, SceneObject& actor) {
    // A 1920 by 1080 screen has an aspect of 1.78 and gets the larger bubble; 1024 by 768 has 1.33
    // and does not. On the wide one a speaker 3 units high has the bubble 6.3 units above.
    const bool wide = Screen::Size().x / Screen::Size().y > WideAspect;
    const float height = PhysicsUtils::GetColliderBounds(actor, false).Size().y;
    bubble.Object().SetLocalScale(wide ? WideScale : 1);
    EffectModifier& effect = *bubble.effect;
    effect.attachToRelativeTarget = true;
    effect.relativeTarget = actor;
    effect.relativeDistance = Axis::Up * height * (wide ? WideLift : Lift);
    effect.UpdateRelativeDistance();
}

}  // namespace

void StoryController::Describe(Fields& fields) {
    fields("initial_delay", initial_delay);
    fields("speech_bubble_prefab", speech_bubble_prefab);
}

void StoryController::OnStart() {
    if (steps.empty() || Engine::StoriesDisabled() || !Engine::gameController) {
        Object().SetActive(false);
        return;
    }
    CallAfter("GetReady", initial_delay, [this] { GetReady(); });
}

void StoryController::GetReady() {
    // A story that would start while a boost is awaited is dropped, not postponed.
    if (const AmmoPanel* queue = AmmoPanel::Current(); queue && queue->IsWaitingForBoost()) {
        Object().SetActive(false);
        return;
    }
    _readyToRoll = true;
    RemoveAntialiasing();
}

void StoryController::OnUpdate() {
    if (!_readyToRoll || Engine::levelBuildUpActive || Engine::GameCompleted() || GameController::IsPaused() ||
        !Engine::gameController) {
        return;
    }
    _on_stage = true;
    Engine::SetStoryActive(true);
    if (HoldForShot()) {
        return;
    }
    // An inactive bubble means its line is over. A bubble that could not be made counts the same,
    // so its line is passed over in the next update.
    if (!_current_sb || !_current_sb->Object().IsActive()) {
        NextStoryStep();
    }
}

bool StoryController::HoldForShot() {
    if (IsShotUnderWay()) {
        _held = true;
    } else if (_held && Engine::IsCurrentSceneStable()) {
        _held = false;
    }
    if (_held && _current_sb && _current_sb->Object().IsActive()) {
        _current_sb->Object().SetActive(false);
        // _step already points past the line on show: with the second line up it is 2 and goes
        // back to 1, so that line is next again. The bubble is inactive from here on, which keeps
        // the next frame from stepping back twice.
        --_step;
    }
    return _held;
}

void StoryController::Skip() {
    if (_current_sb) {
        _current_sb->Object().SetActive(false);
    }
    EndStory();
}

void StoryController::SkipStep() {
    if (_current_sb) {
        _current_sb->Object().SetActive(false);
        NextStoryStep();
    }
}

void StoryController::NextStoryStep() {
    // The check covers the speakers of all steps, past ones included, and also guarantees that the
    // actor used by CreateSpeechBubble exists.
    if (_step >= steps.size() || ActorsBeenKilled() || Engine::GameCompleted()) {
        EndStory();
        return;
    }
    _current_sb = CreateSpeechBubble(steps[_step++]);
}

bool StoryController::ActorsBeenKilled() const {
    return std::ranges::any_of(steps, [](const StoryStep& step) {
        // A speaker that is missing or has no CastleBlock counts as killed.
        const CastleBlock* block = step.actor ? step.actor->Get<CastleBlock>() : nullptr;
        return !block || block->HasBeenDestroyed();
    });
}

UnitSpeechBubble* StoryController::CreateSpeechBubble(const StoryStep& s) const {
    auto* bubble = s.actor->Find<UnitSpeechBubble>(Search::All);
    if (!bubble) {
        const SceneObject* made = EffectFactory::Create(speech_bubble_prefab, {}, false, 0);
        if (!made) {
            return nullptr;
        }
        bubble = made->Get<UnitSpeechBubble>();
        // Only a new bubble is placed and scaled; one found on the speaker keeps its own setup.
        HangOver(*bubble, *s.actor);
    }
    bubble->ShowText(ReplaceAll(s.text, "\u2019", "'"), s.delay);
    if (const auto* emotes = s.actor->Find<CharacterAnimationController>()) {
        SoundManager::PlayRandomShot(emotes->emote_sounds);
    }
    return bubble;
}

void StoryController::EndStory() {
    _current_sb = nullptr;
    LeaveStage();
    Object().SetActive(false);
    Object().DestroyAfter(RemovalDelay);
}

void StoryController::LeaveStage() {
    // Clears the flag only if this story raised it, and only once, since OnDestroy comes here
    // again after EndStory.
    if (std::exchange(_on_stage, false)) {
        Engine::SetStoryActive(false);
    }
    RestoreAntialiasing();
}

void StoryController::RemoveAntialiasing() {
    // With none to save, another story may be holding it.
    if (Quality::IsHighest() && Quality::AntiAliasing() > 0) {
        _antialiasing_save = Quality::AntiAliasing();
        Quality::SetAntiAliasing(0);
    }
}

void StoryController::RestoreAntialiasing() {
    // Here -1 means that nothing is saved. A saved 4 is put back once and the mark returns to -1,
    // so a second call changes nothing.
    if (Quality::IsHighest() && _antialiasing_save != -1) {
        Quality::SetAntiAliasing(std::exchange(_antialiasing_save, -1));
    }
}

}  // namespace pelto
