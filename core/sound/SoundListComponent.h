/*
 * Declares the clips as separate members, so a new one also needs its line in Describe and its
 * place in ClipOf's table.
 */
#pragma once

#include "core/sound/Sounds.h"
#include "platform/scene/Component.h"

namespace pelto {

/// The clip of each interface sound.
class SoundListComponent final : public Component {
public:
    SoundClip click_positive;
    SoundClip click_negative;
    SoundClip click_pause;
    SoundClip popup;
    SoundClip purchase_gems;
    SoundClip gems_reward;
    SoundClip level_start;
    SoundClip scroll_left;
    SoundClip scroll_right;

    void Describe(Fields& fields) override;

    // Null for a value outside the table, or when the clip itself was never set.
    SoundClip ClipOf(Sounds sound) const;
};

}  // namespace pelto
