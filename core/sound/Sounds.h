#pragma once

#include <memory>
#include <vector>

namespace pelto {

class AudioClip;

/// Null is silence.
using SoundClip = std::shared_ptr<AudioClip>;
/// The variants of one sound.
using SoundClips = std::vector<SoundClip>;

/// The sounds of the interface.
enum class Sounds {
    click_positive = 0,
    click_negative = 1,
    click_pause = 2,
    popup = 3,
    purchase_gems = 4,
    gems_reward = 5,
    level_start = 6,
    scroll_left = 7,
    scroll_right = 8,
};

}  // namespace pelto
