#include "tools/sounds/Instruments.h"

#include <complex>
#include <numeric>

#include "tools/sounds/Recipe.h"

namespace pelto::sounds {
namespace {

constexpr float Step = 1.0f / SampleRate;
constexpr float HighestHz = 0.4f * SampleRate;
/// Pitches and envelopes move slowly, so they are worked out once for this many samples.
constexpr int Block = 16;

/// The overtones of struck things, as multiples of their lowest.
const std::map<std::string, std::vector<float>> Bodies = {
    {"wood", {1, 2.57f, 4.1f, 6.3f}},
    {"stone", {1, 1.47f, 2.09f, 2.83f, 3.9f, 5.3f}},
    {"metal", {1, 1.51f, 2.32f, 2.76f, 4.07f, 5.4f, 6.9f}},
    {"glass", {1, 2.32f, 4.25f, 6.63f}},
    {"bell", {1, 2, 3.01f, 4.2f}},
    {"drum", {1, 1.59f, 2.14f}},
};

/// The two resonances, in Hz, that tell one vowel from another in a small throat.
const std::map<std::string, Vec2> Vowels = {
    {"a", {950, 1500}}, {"e", {620, 2300}}, {"i", {370, 2900}}, {"o", {560, 1000}}, {"u", {390, 850}},
};

template <class T>
const T& Choose(const std::map<std::string, T>& options, const std::string& name) {
    if (!options.contains(name)) {
        throw RecipeError("unknown choice \"" + name + '"');
    }
    return options.at(name);
}

/// A state-variable filter, which stays stable while it is swept.
class Filter {
public:
    /// A sharpness of 0 makes it a low-pass.
    void Tune(float hz, float sharpness) {
        _lowPass = sharpness <= 0;
        _slope = std::tan(Pi * std::min(hz, HighestHz) * Step);
        _scale = 1 / (1 + _slope * (_slope + 1 / (_lowPass ? 0.7f : sharpness)));
    }

    float operator()(float input) {
        const float band = _scale * (_band + _slope * (input - _low));
        const float low = _low + _slope * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return _lowPass ? low : band;
    }

private:
    bool _lowPass = false;
    float _slope = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

float PitchAt(const Note& note, float time) {
    return note.hz * std::pow(note.endHz / note.hz, time / note.seconds) *
           (1 + note.vibrato * std::sin(2 * Pi * note.vibratoRate * time));
}

/// Rises, holds and dies away to exactly nothing. With both a long rise and no hold it is one smooth swell.
float LoudnessAt(const Note& note, float time) {
    if (time < note.attack) {
        return std::sin(time / note.attack * Pi / 2);
    }
    const float fade = InverseLerp(std::max(note.attack, note.hold * note.seconds), note.seconds, time);
    const bool swells = note.attack >= 0.3f * note.seconds;
    return swells ? std::cos(fade * Pi / 2) : std::exp(-3.5f * fade) * (1 - fade);
}

/// `retune` is given the pitch now and then, and `next` each sample.
Signal Generate(const Note& note, auto retune, auto next) {
    Signal signal(static_cast<std::size_t>(note.seconds * SampleRate) / Block * Block);
    for (std::size_t start = 0; start < signal.size(); start += Block) {
        const float time = static_cast<float>(start) * Step;
        const float from = LoudnessAt(note, time);
        const float change = (LoudnessAt(note, time + Block * Step) - from) / Block;
        retune(PitchAt(note, time));
        for (int i = 0; i < Block; ++i) {
            signal[start + i] = next() * (from + change * static_cast<float>(i));
        }
    }
    return signal;
}

/// A sum of sines at those multiples of the pitch. Each is `falloff` times as loud as the one before, and the higher
/// ones die sooner by `damping`.
Signal Partials(const Note& note, const std::vector<float>& ratios, float falloff, float damping) {
    std::vector<std::complex<float>> phases;
    std::vector<std::complex<float>> turns(ratios.size());
    for (float loudness = 1; phases.size() < ratios.size(); loudness *= falloff) {
        phases.emplace_back(loudness);
    }
    float tunedTo = 0;
    const auto retune = [&](float hz) {
        for (std::size_t i = 0; i < ratios.size() && hz != tunedTo; ++i) {
            const float kept = ratios[i] * hz < HighestHz ? 1 - damping * (ratios[i] - 1) * Step / note.seconds : 0;
            turns[i] = std::polar(kept, 2 * Pi * ratios[i] * hz * Step);
        }
        tunedTo = hz;
    };
    return Generate(note, retune, [&] {
        float sum = 0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            sum += (phases[i] *= turns[i]).imag();
        }
        return sum;
    });
}

std::vector<float> Harmonics(float brightness) {
    std::vector<float> ratios(1 + static_cast<int>(brightness * 10));
    std::iota(ratios.begin(), ratios.end(), 1.0f);
    return ratios;
}

Signal Hiss(const Note& note, RandomStream& dice) {
    Filter filter;
    return Generate(
        note, [&](float hz) { filter.Tune(hz, note.sharpness); }, [&] { return filter(2 * dice.Value() - 1); });
}

Signal Speak(const Note& note, RandomStream& dice) {
    constexpr float Breath = 0.12f;
    const Vec2 formants = Choose(Vowels, note.vowel);
    Filter throat;
    Filter mouth;
    Filter softener;
    throat.Tune(formants.x, 5);
    mouth.Tune(formants.y, 7);
    softener.Tune(3500, 0);
    float phase = 0;
    float pitch = 0;
    return Generate(
        note, [&](float hz) { pitch = hz; },
        [&] {
            phase = glm::fract(phase + pitch * Step);
            const float buzz = softener(2 * phase - 1 + Breath * (2 * dice.Value() - 1));
            return throat(buzz) + 0.6f * mouth(buzz) + buzz;
        });
}

Signal Sound(const std::string& instrument, const Note& note, RandomStream& dice) {
    if (instrument == "strike") {
        return Partials(note, Choose(Bodies, note.body), 0.65f, 2.5f);
    }
    if (instrument == "tone" || instrument == "pluck") {
        return Partials(note, Harmonics(note.brightness), 0.2f + 0.6f * note.brightness,
                        instrument == "pluck" ? 2.5f : 0);
    }
    if (instrument == "noise") {
        return Hiss(note, dice);
    }
    if (instrument == "voice") {
        return Speak(note, dice);
    }
    throw RecipeError("unknown layer " + instrument);
}

}  // namespace

Signal Play(const std::string& instrument, const Note& note, RandomStream& dice) {
    if (note.hz <= 0 || note.endHz <= 0 || note.seconds <= 0) {
        throw RecipeError("a layer needs a pitch and a time above 0");
    }
    Signal signal = Sound(instrument, note, dice);
    Normalize(signal, 1);
    return signal;
}

void Normalize(Signal& signal, float peak) {
    float loudest = 1e-9f;
    for (const float sample : signal) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : signal) {
        sample *= peak / loudest;
    }
}

}  // namespace pelto::sounds
