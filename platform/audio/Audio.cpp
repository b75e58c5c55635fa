/*
 * Keeps a list of playing voices and mixes them down to 16-bit mono samples. `Advance` drives it:
 * `SamplesWanted` decides how much to make, `Mix` adds the voices and limits the sum, and the
 * result goes to the device queue and the listener. With neither of the two, `Skip` moves the
 * voices on so that they still end on time. A voice is shared with whoever started it: the source
 * sets `stopped` or `volume`, and the mixer fades and finally drops it.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>

#include "platform/base/Resettable.h"

namespace pelto::Audio {
namespace {

/// Samples kept queued. Fewer answer sooner; more ride out a slower frame.
constexpr int ShortestQueue = AudioClip::SampleRate / 20;
/// The most that a gain changes from one sample to the next, so that stopping and muting do not click.
constexpr float GainStep = 1.0f / 256;
/// The oldest one-shot gives way beyond this.
constexpr std::size_t MostVoices = 32;
/// The limiter holds peaks to this share of full scale, and lets go by `LimiterRelease` a sample.
constexpr float Ceiling = 0.9f * 32767;
constexpr float LimiterRelease = 2.0f / AudioClip::SampleRate;

struct Mixer {
    std::vector<std::shared_ptr<Voice>> voices;
    float masterVolume = 1;
    float limiterGain = 1;
    std::function<void(std::span<const std::int16_t>)> listener;
};
Resettable<Mixer> mixer;
// Outside `mixer`, so a reset discards the voices but leaves the device open. 0 means none.
SDL_AudioDeviceID device = 0;

/// Moves the voice on by `count` samples without listening.
void Skip(Voice& voice, int count) {
    const auto length = static_cast<double>(voice.clip->Samples().size());
    voice.position += count * static_cast<double>(voice.pitch);
    if (voice.loop && length > 0) {
        voice.position = std::fmod(voice.position, length);
    }
    voice.stopped |= voice.position >= length;
    // Nothing was heard, so a stopped voice can be dropped at once, and one that is mixed later
    // fades in from silence.
    voice.gain = 0;
}

void AddTo(std::span<float> mix, Voice& voice) {
    const std::span<const std::int16_t> samples = voice.clip->Samples();
    const auto length = static_cast<double>(samples.size());
    const float target = voice.stopped ? 0 : voice.volume * mixer->masterVolume;
    // A new voice starts at its full volume instead of fading in; one already stopped starts at 0
    // and is dropped in the same `Advance`.
    voice.gain = voice.gain < 0 ? target : voice.gain;
    for (float& out : mix) {
        if (voice.position >= length && voice.loop && length > 0) {
            voice.position = std::fmod(voice.position, length);
        } else if (voice.position >= length) {
            voice.stopped = true;
            voice.gain = 0;
            return;
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
        voice.gain = MoveTowards(voice.gain, target, GainStep);
        // A position of 10.25 takes three quarters of sample 10 and one quarter of sample 11. The
        // modulo keeps the last sample's neighbour in range and joins a loop's end to its start.
        out += voice.gain * Lerp<float>(samples[index], samples[(index + 1) % samples.size()], fraction);
        voice.position += voice.pitch;
    }
}

std::vector<std::int16_t> Mix(int count) {
    std::vector<float> mix(count);
    for (const auto& voice : mixer->voices) {
        AddTo(mix, *voice);
    }
    std::vector<std::int16_t> samples;
    samples.reserve(count);
    float& gain = mixer->limiterGain;
    for (const float sample : mix) {
        // The gain falls at once but recovers slowly. A sum of 60000 brings it to about 0.49, so
        // the output is about 29490 and fits 16 bits; climbing back to 1 then takes about a
        // quarter of a second. The inner maximum avoids dividing by zero.
        gain = std::min({gain + LimiterRelease, 1.0f, Ceiling / std::max(std::abs(sample), 1.0f)});
        samples.push_back(static_cast<std::int16_t>(sample * gain));
    }
    return samples;
}

int SamplesWanted(float realSeconds) {
    const int frame = RoundToInt(realSeconds * AudioClip::SampleRate);
    if (!device) {
        return frame;
    }
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device) / sizeof(std::int16_t));
    // At 60 frames a second a frame is 735 samples and the goal 2205, so with 1500 queued 705 are
    // made. At 30 frames the goal grows to 4410.
    return std::max(0, std::max(ShortestQueue, 3 * frame) - queued);
}

}  // namespace

void OpenDevice() {
    const SDL_AudioSpec format{.freq = AudioClip::SampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !(device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0))) {
        Log::Info("No sound device, so the game will be silent: ", SDL_GetError());
        return;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device, 0);
}

void Play(std::shared_ptr<Voice> voice) {
    auto& voices = mixer->voices;
    if (voices.size() >= MostVoices) {
        // Voices are appended and erased in order, so the first match is the oldest. If there is
        // none, the new voice itself is stopped.
        const auto oldest =
            std::ranges::find_if(voices, [](const auto& other) { return !other->loop && !other->stopped; });
        (oldest == voices.end() ? voice : *oldest)->stopped = true;
    }
    voices.push_back(std::move(voice));
}

float MasterVolume() {
    return mixer->masterVolume;
}

void SetMasterVolume(float volume) {
    mixer->masterVolume = Clamp01(volume);
}

void SetListener(std::function<void(std::span<const std::int16_t>)> listener) {
    mixer->listener = std::move(listener);
}

void Advance(float realSeconds) {
    const int count = SamplesWanted(realSeconds);
    if (device || mixer->listener) {
        const std::vector<std::int16_t> samples = Mix(count);
        if (device && count > 0) {
            SDL_QueueAudio(device, samples.data(), samples.size() * sizeof(std::int16_t));
        }
        if (mixer->listener) {
            mixer->listener(samples);
        }
    } else {
        for (const auto& voice : mixer->voices) {
            Skip(*voice, count);
        }
    }
    // A stopped voice stays until its gain has reached 0, or the fade would be cut off.
    std::erase_if(mixer->voices, [](const auto& voice) { return voice->stopped && voice->gain <= 0; });
}

}  // namespace pelto::Audio
