/*
 * Renders a recipe into one signal. A Track lays the notes of the layers over each other at their
 * start times, and MixDown then shapes the sum: drive, room, offset removal, loop folding, level,
 * trimming. That order matters, since later steps rely on the length or loudness that earlier ones
 * leave. One dice stream runs through it all, so adding, dropping or reordering a read of a ranged
 * setting changes the rolls that come after it.
 */
#include "tools/sounds/Mixdown.h"

#include "platform/base/Text.h"

namespace pelto::sounds {
namespace {

// Negative times count as zero, because a negative number cast to size_t would become a huge
// index.
std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::max(0, RoundToInt(seconds * SampleRate)));
}

class Track {
public:
    explicit Track(RandomStream& dice) : _dice(dice) {}

    Signal samples;

    void Add(const Line& layer) {
        // Bars only make a tune easier to read: "C4|E4" plays like "C4,E4".
        const std::string tune = ReplaceAll(layer.Text("notes"), "|", ",");
        float elapsed = 0;
        for (int plays = RoundToInt(layer.Number("count", 1, _dice)); plays > 0; --plays) {
            // Both settings are read again for each play, so ranges vary from one to the next.
            // With count=3, every=0.1 and no "at", the plays start at 0, 0.1 and 0.2 seconds.
            const float start = layer.Number("at", 0, _dice) + elapsed;
            const float every = layer.Number("every", 0, _dice);
            if (tune.empty()) {
                AddNote(layer, start, layer.Number("hz", 440, _dice), 0);
                elapsed += every;
            } else {
                // In a tune "every" is the length of one step, and the next play starts where this
                // one ended.
                elapsed += AddTune(layer, tune, start, every);
            }
        }
    }

private:
    /// Returns its length in seconds.
    float AddTune(const Line& layer, std::string_view tune, float start, float stepSeconds) {
        float elapsed = 0;
        for (const std::string_view entry : Split(tune, ',')) {
            // With steps of 0.25 seconds, "C4+E4:2" starts two notes together and lasts 0.5
            // seconds. "-:2" lasts as long but plays nothing.
            const std::vector<std::string_view> halves = Split(entry, ':');
            const float seconds = stepSeconds * (halves.size() > 1 ? ParseValue(halves[1]) : 1);
            for (const std::string_view pitch : Split(halves[0], '+')) {
                if (pitch != "-") {
                    AddNote(layer, start + elapsed, ParseValue(pitch), seconds);
                }
            }
            elapsed += seconds;
        }
        return elapsed;
    }

    // The extra seconds come on top of the layer's own "time": the default 0.2 and a step of 0.5
    // make a note of 0.7, which rings on into the next step.
    void AddNote(const Line& layer, float start, float hz, float extraSeconds) {
        const auto number = [&](const char* key, float fallback) { return layer.Number(key, fallback, _dice); };
        // Braced initializers are evaluated in the order written, so the order of these fields is
        // also the order of the rolls.
        const Note note{.hz = hz,
                        .endHz = number("to", hz),
                        .seconds = number("time", 0.2f) + extraSeconds,
                        .attack = number("attack", 0.002f),
                        .hold = number("hold", 0),
                        .vibrato = number("vibrato", 0),
                        .vibratoRate = number("rate", 5.5f),
                        .sharpness = number("q", 0),
                        .brightness = number("bright", 0),
                        .body = layer.Text("body", "wood"),
                        .vowel = layer.Text("vowel", "a")};
        const Signal played = Play(layer.word, note, _dice);
        const float gain = number("gain", 1);
        const std::size_t first = Samples(start);
        // The track only ever grows, since an earlier note may end later than this one.
        samples.resize(std::max(samples.size(), first + played.size()));
        for (std::size_t i = 0; i < played.size(); ++i) {
            samples[first + i] += gain * played[i];
        }
    }

    RandomStream& _dice;
};

/// Several dull echoes of lengths that never line up, which the ear takes for a room.
void AddRoom(Signal& signal, float amount) {
    constexpr float Tail = 0.9f;
    constexpr float Feedback = 0.72f;
    constexpr int Delays[] = {1327, 1559, 1801, 2053, 2311, 2621};
    signal.resize(signal.size() + Samples(Tail));
    // The echoes read this copy, so that none of them feeds on what another has already added to
    // the signal.
    const Signal dry = signal;
    for (const int delay : Delays) {
        Signal echo(dry.size());
        float dulled = 0;
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // Moves 45% of the way to its input at each sample, which softens fast changes: a step
            // from 0 to 1 gives 0.45, then about 0.70.
            dulled += 0.45f * (dry[i - delay] + Feedback * echo[i - delay] - dulled);
            echo[i] = std::abs(dulled) < 1e-9f ? 0 : dulled;
            signal[i] += echo[i] * amount / 3;
        }
    }
}

// Follows the slow average of the signal and subtracts it, so that the waveform swings around
// zero.
void RemoveOffset(Signal& signal) {
    float offset = 0;
    for (float& sample : signal) {
        offset += 0.003f * (sample - offset);
        sample -= offset;
    }
}

// Folds what rings past the end back onto the start: with a length of 100, sample 250 is added to
// sample 50. A shorter signal is padded with silence. The length must not be zero.
void WrapIntoLoop(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) {
        signal[i % length] += signal[i];
    }
    signal.resize(length);
}

// The threshold is absolute, so this belongs after the final Normalize. Silence at the start
// stays, as it is part of the timing.
void TrimSilence(Signal& signal) {
    while (!signal.empty() && std::abs(signal.back()) < 2e-4f) {
        signal.pop_back();
    }
}

}  // namespace

Signal MixDown(const Recipe& recipe, RandomStream& dice) {
    Track track(dice);
    for (const Line& layer : recipe.layers) {
        track.Add(layer);
    }
    Signal& signal = track.samples;
    if (const float drive = recipe.head.Number("drive", 0, dice); drive > 0) {
        // The peak sets how hard tanh bends the signal. With a drive of 3, a sample at a third of
        // the peak reaches 1 and comes out at 0.76, while the peak itself comes out just under 1.
        Normalize(signal, drive);
        std::ranges::transform(signal, signal.begin(), [](float sample) { return std::tanh(sample); });
    }
    if (const float echo = recipe.head.Number("echo", 0, dice); echo > 0) {
        AddRoom(signal, echo);
    }
    RemoveOffset(signal);
    const std::size_t loop = Samples(recipe.head.Number("loop", 0, dice));
    if (loop > 0) {
        WrapIntoLoop(signal, loop);
    }
    // The level is in decibels: -8 gives a peak of about 0.40, and anything above -1 is held at
    // about 0.89. It comes after the folding, which can raise the peak.
    Normalize(signal, std::pow(10.0f, std::min(recipe.head.Number("level", -8, dice), -1.0f) / 20));
    if (loop == 0) {
        TrimSilence(signal);
    }
    // The name is a reference into the track, so without the move the samples would be copied.
    return std::move(signal);
}

}  // namespace pelto::sounds
