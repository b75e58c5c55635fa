#pragma once

#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace pelto::sounds {

inline constexpr int SampleRate = 44100;

using Signal = std::vector<float>;

/// One play of a layer, with all its dice rolled.
struct Note {
    float hz;
    float endHz;
    float seconds;
    float attack;
    float hold;
    float vibrato;
    float vibratoRate;
    float sharpness;
    float brightness;
    std::string body;
    std::string vowel;
};

/// The note on that instrument, peaking at 1.
Signal Play(const std::string& instrument, const Note& note, RandomStream& dice);
void Normalize(Signal& signal, float peak);

}  // namespace pelto::sounds
