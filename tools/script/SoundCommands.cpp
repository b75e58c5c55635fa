/*
 * Records the mixed sound into one buffer that the commands and the state keys share, empty until
 * "listen" has run.
 */
#include "tools/script/SoundCommands.h"

#include "platform/audio/Audio.h"
#include "platform/data/WavFile.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {
namespace {

using Samples = std::vector<std::int16_t>;

float PeakOf(const Samples& samples) {
    int peak = 0;
    // Samples are widened to int, because the magnitude of -32768 does not fit 16 bits. That
    // sample gives a peak slightly above 1.
    for (const int sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return static_cast<float>(peak) / INT16_MAX;
}

}  // namespace

void AddSoundCommands(ScriptRunner& runner) {
    // Shared ownership keeps the buffer alive for the audio listener as well as for the runner's
    // tables.
    const auto heard = std::make_shared<Samples>();
    runner.AddCommand("listen", [heard](const Arguments&) {
        heard->clear();
        Audio::SetListener([heard](auto mixed) { heard->insert(heard->end(), mixed.begin(), mixed.end()); });
    });
    runner.AddCommand("save-sound", [heard](const Arguments& arguments) {
        if (!WriteWavFile(arguments.Word(0), *heard, AudioClip::SampleRate)) {
            throw ScriptFailure("the file cannot be written");
        }
    });
    runner.AddState("sound_peak", [heard] { return PeakOf(*heard); });
    runner.AddState("sound_seconds", [heard] { return static_cast<float>(heard->size()) / AudioClip::SampleRate; });
}

}  // namespace pelto
