/*
 * Holds a sound's path and decodes the file on the first call of `Samples`, which later calls
 * answer from memory.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

namespace pelto {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->_file = file;
    return clip;
}

std::span<const std::int16_t> AudioClip::Samples() {
    if (_samples) {
        return *_samples;
    }
    // Filled before loading, so a file that fails is reported once and stays empty instead of
    // being read again for each voice.
    _samples.emplace();
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(_file.c_str(), &format, &bytes, &size) && format.format == AUDIO_S16SYS && format.channels == 1 &&
        format.freq == SampleRate) {
        const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
        // `size` is in bytes: 88200 of them make 44100 samples, one second.
        _samples->assign(first, first + size / sizeof *first);
    } else {
        Log::Error("The sound ", Name(), " is not a 16-bit mono WAV file at ", SampleRate, " Hz");
    }
    SDL_FreeWAV(bytes);
    return *_samples;
}

}  // namespace pelto
