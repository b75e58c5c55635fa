#pragma once

#include "core/sound/Sounds.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Has a defender's animator play a random emote every few seconds.
class CharacterAnimationController final : public Component {
public:
    float max_random_delay = 5;  ///< Seconds added, at most, to the shortest wait between emotes.
    SoundClips emote_sounds;

    void Describe(Fields& fields) override;
    void OnStart() override { InvokeNextAnimation(); }

    void InvokeNextAnimation();
    void StartRandomAnimation();
    /// Plays the next emote now.
    void LaughNext() { StartRandomAnimation(); }
    float GetRandomDelay() const;
};

}  // namespace pelto
