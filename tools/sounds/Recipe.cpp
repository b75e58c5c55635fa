/*
 * Parses recipe text into heads with their layers, and evaluates settings on demand. ReadRecipes
 * sorts the lines and ReadLine checks their keys, but values stay text until they are asked for. A
 * bad number therefore throws only when its sound is made, and a range can roll anew at each
 * request.
 */
#include "tools/sounds/Recipe.h"

#include <charconv>

#include "platform/base/Text.h"

namespace pelto::sounds {
namespace {

// The spaces are part of the lookup: ReadLine searches for the key with a space on both sides, so
// "at" does not match inside "attack". A new key needs them too.
constexpr std::string_view HeadKeys = " variants level echo loop drive ";
constexpr std::string_view LayerKeys =
    " hz to time attack hold vibrato rate gain at count every notes body q bright vowel ";

Line ReadLine(std::string_view text, std::string_view keys) {
    Line line;
    for (const std::string_view word : Split(text, ' ')) {
        const std::size_t equals = word.find('=');
        if (line.word.empty()) {
            line.word = word;
        } else if (equals != word.npos && keys.find(Concat(' ', word.substr(0, equals), ' ')) != keys.npos) {
            // When a key is repeated, the last value wins.
            line.settings[std::string(word.substr(0, equals))] = word.substr(equals + 1);
        } else if (!word.empty()) {
            throw RecipeError(Concat("unknown setting ", word));
        }
    }
    return line;
}

}  // namespace

float ParseValue(std::string_view text) {
    // The index of a letter is its distance from C in semitones, the dots standing for the black
    // keys.
    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'G') {
        const int semitone = static_cast<int>(Scale.find(text[0])) + (text[1] == '#') - (text[1] == 'b');
        // "Bb3" is semitone 10 of its octave, so 10 - 9 - 12 = -11 steps from A4, or about 233 Hz.
        // The octave is the last character alone.
        const int fromA4 = semitone - 9 + 12 * (text.back() - '4');
        return 440 * std::exp2(static_cast<float>(fromA4) / 12);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "3s" and an empty text are refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw RecipeError(Concat('"', text, "\" is neither a number nor a note"));
    }
    return value;
}

float Line::Number(const std::string& key, float fallback, RandomStream& dice) const {
    const std::string text = Text(key);
    if (const std::size_t dots = text.find(".."); dots != text.npos) {
        // Both ends go through ParseValue, so "C4..E4" is a range as well. Only ranges use the
        // dice.
        return dice.Range(ParseValue(text.substr(0, dots)), ParseValue(text.substr(dots + 2)));
    }
    return text.empty() ? fallback : ParseValue(text);
}

std::string Line::Text(const std::string& key, const std::string& fallback) const {
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second;
}

std::vector<Recipe> ReadRecipes(std::string_view text) {
    std::vector<Recipe> recipes;
    for (const std::string_view raw : Split(text, '\n')) {
        // A comment needs a space before its sign, which keeps the sharp in "F#4".
        const std::string_view line = Trim(raw.substr(0, raw.find(" #")));
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // The untrimmed text decides, because the leading space that marks a layer is gone from
        // the trimmed one.
        if (!raw.starts_with(' ')) {
            recipes.push_back({ReadLine(line, HeadKeys)});
        } else if (recipes.empty()) {
            throw RecipeError("a layer comes before any sound");
        } else {
            recipes.back().layers.push_back(ReadLine(line, LayerKeys));
        }
    }
    return recipes;
}

}  // namespace pelto::sounds
