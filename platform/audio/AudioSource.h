#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Plays its clip, and any number of one-shots over it. Disabling it stops the clip; one-shots ring out.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float pitch = 1;  ///< 2 is an octave up and twice as fast.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the beginning.
    void Play();
    void Stop();
    /// Of its own clip.
    bool IsPlaying() const { return _voice && !_voice->stopped; }
    /// Nothing for null.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1) const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    float _volume = 1;
    std::shared_ptr<Audio::Voice> _voice;
};

}  // namespace pelto
