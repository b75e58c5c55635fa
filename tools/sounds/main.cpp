/*
 * Makes WAV files from recipe files. Each source is read and parsed by MakeAll, and Make renders
 * the variants of each sound through MixDown. Failures travel up as exceptions: Make puts the
 * sound's name before the message, and MakeAll logs it with the path and gives up that source
 * only, so main goes on with the next one.
 */
#include <numeric>

#include "platform/base/Log.h"
#include "platform/data/Resource.h"
#include "platform/data/WavFile.h"
#include "tools/sounds/Mixdown.h"

namespace pelto::sounds {
namespace {

namespace fs = std::filesystem;

void WriteWav(const fs::path& file, const Signal& signal) {
    std::vector<std::int16_t> samples;
    for (const float sample : signal) {
        // The samples must lie within -1 and 1 to fit. MixDown holds the peak to about 0.89, which
        // comes to roughly 29200 here.
        samples.push_back(static_cast<std::int16_t>(RoundToInt(sample * INT16_MAX)));
    }
    if (!WriteWavFile(file, samples, SampleRate)) {
        throw RecipeError("cannot write " + file.string());
    }
}

/// Each sound rolls its own dice, so that changing one recipe leaves the others as they were.
RandomStream DiceFor(std::string_view name) {
    // The unsigned start value makes the hash wrap on overflow. "ab" gives 97 * 131 + 98 = 12805.
    return RandomStream(
        std::accumulate(name.begin(), name.end(), 0ull, [](auto hash, char c) { return hash * 131 + c; }));
}

void Make(const Recipe& recipe, const fs::path& folder) try {
    // Read without dice, since these are seeded by the name of a variant. A range is therefore an
    // error here.
    const int variants = RoundToInt(ParseValue(recipe.head.Text("variants", "1")));
    for (int variant = 1; variant <= variants; ++variant) {
        // The star keeps variants apart: "hit*" becomes "hit1", "hit2" and so on, each name giving
        // its own file and its own rolls.
        const std::string name = ReplaceAll(recipe.head.word, "*", std::to_string(variant));
        RandomStream dice = DiceFor(name);
        WriteWav(folder / (name + ".wav"), MixDown(recipe, dice));
    }
} catch (const RecipeError& error) {
    throw RecipeError(recipe.head.word + ": " + error.what());
}

void MakeAll(const fs::path& source, const fs::path& folder) try {
    const std::optional<std::string> text = Resources::ReadFile(source);
    if (!text) {
        throw RecipeError("cannot be read");
    }
    fs::create_directories(folder);
    // The whole source is parsed before the first sound is made, so an unknown setting stops it
    // before any file is written.
    for (const Recipe& recipe : ReadRecipes(*text)) {
        Make(recipe, folder);
    }
} catch (const std::exception& error) {
    Log::Error(source.string(), ": ", error.what());
}

}  // namespace
}  // namespace pelto::sounds

int main(int count, char** words) {
    if (count < 3) {
        // Execution may go on, as the loop below has nothing to do with so few words.
        pelto::Log::Error("usage: pelto-sounds FOLDER RECIPES...");
    }
    for (int i = 2; i < count; ++i) {
        pelto::sounds::MakeAll(words[i], words[1]);
    }
    return pelto::Log::ErrorCount() > 0;
}
