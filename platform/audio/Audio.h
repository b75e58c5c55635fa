#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"

/// The mixer. It runs on the main thread, a frame's worth at a time, so a game without a sound device or on a virtual
/// clock behaves, and can be recorded, just as it would sound.
namespace pelto::Audio {

/// One playing clip. It ends by itself, or when its source sets `stopped`.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool stopped = false;
    double position = 0;  ///< In samples.
    float gain = -1;      ///< What was last heard of `volume`; negative before the first sample.
};

/// Without a device the game is silent, and says so once.
void OpenDevice();
void Play(std::shared_ptr<Voice> voice);

float MasterVolume();
void SetMasterVolume(float volume);

/// Is handed everything that is mixed from now on.
void SetListener(std::function<void(std::span<const std::int16_t>)> listener);

/// Called by the main loop.
void Advance(float realSeconds);

}  // namespace pelto::Audio
