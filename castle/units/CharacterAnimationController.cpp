/*
 * Keeps a chain of delayed calls going, each of which picks an emote number for the animator and
 * perhaps a sound. ResetAnimIndexAtEnd shares the animator parameter and sets it back to 0.
 */
#include "castle/units/CharacterAnimationController.h"

#include "castle/units/ResetAnimIndexAtEnd.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Random.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr float ShortestWait = 1.5f;  ///< Seconds between emotes.
constexpr int EmoteCount = 3;         ///< Numbered from 1; 0 leaves him idle.
constexpr float SoundChance = 0.5f;

}  // namespace

void CharacterAnimationController::Describe(Fields& fields) {
    fields("max_random_delay", max_random_delay);
    fields("emote_sounds", emote_sounds);
}

float CharacterAnimationController::GetRandomDelay() const {
    // With the default of 5 this is between 1.5 and 6.5 seconds.
    return ShortestWait + CosmeticRandom::Range(0.0f, max_random_delay);
}

void CharacterAnimationController::InvokeNextAnimation() {
    // Leaves one call pending, so an emote asked for by LaughNext restarts the wait instead of
    // adding a second chain.
    CancelCall("StartRandomAnimation");
    CallAfter("StartRandomAnimation", GetRandomDelay(), [this] { StartRandomAnimation(); });
}

void CharacterAnimationController::StartRandomAnimation() {
    // Booked before the early return below, or the chain would end while the castle is put away.
    InvokeNextAnimation();
    // Delayed calls go on in a castle that has been put away, which must not be heard.
    if (!IsRunning()) {
        return;
    }
    if (auto* animator = Get<Animator>()) {
        animator->SetParameter(ResetAnimIndexAtEnd::Parameter,
                               static_cast<float>(CosmeticRandom::Range(0, EmoteCount + 1)));
    }
    // Drawn apart from the emote, so a sound can come even when the number is 0.
    if (!emote_sounds.empty() && CosmeticRandom::Chance(SoundChance)) {
        SoundManager::PlaySound(emote_sounds, EffectFactory::GetEmotePurifier());
    }
}

}  // namespace pelto
