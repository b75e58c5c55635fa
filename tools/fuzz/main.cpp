/*
 * Turns the command line into one replay of a stored input or a search for faults, and the outcome
 * into an exit code. The first word picks the subject, and what follows is a file to replay or
 * pairs of options. Words that fit neither form bring up the usage, which ends in the subjects'
 * names, and count as failure, as does an exception.
 */
#include <iostream>

#include "platform/data/Resource.h"
#include "tools/fuzz/Fuzzer.h"

namespace pelto::fuzz {
namespace {

constexpr char Usage[] =
    "usage: pelto-fuzz SUBJECT [--seed N] [--seconds N] [--inputs N] [--findings DIR]\n"
    "       pelto-fuzz SUBJECT FILE\n"
    "subjects:";

// False for an unknown name and for a value that does not start with a number, so either one stops
// the loop in `ReadOptions`.
bool ReadOption(const std::string& name, const std::string& value, Fuzzer::Options& options) {
    std::istringstream number(value);
    if (name == "--findings") {
        options.findings = value;
        return true;
    }
    return (name == "--seed" && number >> options.seed) || (name == "--seconds" && number >> options.seconds) ||
           (name == "--inputs" && number >> options.inputs);
}

// Takes the words two at a time. Anything left over, such as a name without its value, spoils the
// whole list, while no words at all give the defaults.
std::optional<Fuzzer::Options> ReadOptions(std::span<const std::string> words) {
    Fuzzer::Options options;
    for (; words.size() >= 2 && ReadOption(words[0], words[1], options); words = words.subspan(2)) {
    }
    return words.empty() ? std::optional(options) : std::nullopt;
}

bool Replay(const Subject& subject, const std::string& file) {
    const std::optional<std::string> input = Resources::ReadFile(file);
    if (!input) {
        throw std::runtime_error("cannot read " + file);
    }
    return Fuzzer(subject, {}).Replay(*input);
}

bool Run(std::span<const std::string> words) {
    const Subject subjects[] = {LevelSubject(), SaveSubject(), CloudSubject(), RecordingSubject(), TextSubject()};
    const Subject* subject = std::ranges::find(subjects, words.empty() ? "" : words[0], &Subject::name);
    if (subject != std::end(subjects)) {
        // `level --seed` is two words as well, but the dashes send it on to the options, where the
        // missing value is refused.
        if (words.size() == 2 && !words[1].starts_with("--")) {
            return Replay(*subject, words[1]);
        }
        if (const auto options = ReadOptions(words.subspan(1))) {
            return Fuzzer(*subject, *options).Search() == 0;
        }
    }
    std::cerr << Usage;
    for (const Subject& known : subjects) {
        std::cerr << ' ' << known.name;
    }
    std::cerr << '\n';
    return false;
}

}  // namespace
}  // namespace pelto::fuzz

int main(int count, char** words) {
    // SDL reads this when its video starts, so it has to be set before a subject opens a screen.
    // The 1 replaces a value that the environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        // The vector is a temporary that lives until `Run` returns, so the spans into it stay
        // valid all the way down.
        return pelto::fuzz::Run(std::vector<std::string>(words + 1, words + count)) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
