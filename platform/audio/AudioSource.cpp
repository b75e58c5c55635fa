/*
 * Turns a component's settings into voices for the mixer. `Play` makes a fresh voice and keeps
 * hold of it, so that `Stop` and `SetVolume` can still reach it, while one-shots are handed over
 * and forgotten.
 */
#include "platform/audio/AudioSource.h"

namespace pelto {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("pitch", pitch);
    fields("volume", _volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::Play() {
    // The old voice fades out in the mixer while the new one begins, so restarting does not click.
    Stop();
    if (clip && IsRunning()) {
        // Pitch and loop are copied here; changing the fields later affects the next `Play`, not
        // this voice.
        _voice = std::make_shared<Audio::Voice>(clip, _volume, pitch, loop);
        Audio::Play(_voice);
    }
}

void AudioSource::Stop() {
    if (_voice) {
        _voice->stopped = true;
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) const {
    if (shot) {
        Audio::Play(std::make_shared<Audio::Voice>(shot, _volume * volumeScale, pitch));
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) {
        _voice->volume = _volume;
    }
}

}  // namespace pelto
