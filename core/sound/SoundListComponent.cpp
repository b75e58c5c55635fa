/*
 * Names each clip for Fields and finds a clip by its enum value through a table.
 */
#include "core/sound/SoundListComponent.h"

#include "platform/audio/AudioClip.h"

namespace pelto {

void SoundListComponent::Describe(Fields& fields) {
    fields("click_positive", click_positive);
    fields("click_negative", click_negative);
    fields("click_pause", click_pause);
    fields("popup", popup);
    fields("purchase_gems", purchase_gems);
    fields("gems_reward", gems_reward);
    fields("level_start", level_start);
    fields("scroll_left", scroll_left);
    fields("scroll_right", scroll_right);
}

SoundClip SoundListComponent::ClipOf(Sounds sound) const {
    // The order must follow the values of Sounds, as the value is the index: 3 gives popup. The
    // nine entries are pointers, so only the chosen clip is copied.
    const std::array clips = {&click_positive, &click_negative, &click_pause, &popup,       &purchase_gems,
                              &gems_reward,    &level_start,    &scroll_left, &scroll_right};
    const auto index = static_cast<size_t>(sound);
    // A value of 9 or more gives a null clip.
    return index < clips.size() ? *clips[index] : nullptr;
}

}  // namespace pelto
