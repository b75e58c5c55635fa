#pragma once

#include <functional>

#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Subject.h"
#include "tools/script/TemporaryFolder.h"

namespace pelto::fuzz {

/// Plays mutants of a subject's samples in a child process, so that it outlives their crashes. An input that finds a
/// fault is stripped of the edits that do not matter, and written out with its log.
class Fuzzer {
public:
    struct Options {
        std::uint32_t seed = 1;
        int seconds = 600;
        int inputs = 1'000'000'000;
        std::filesystem::path findings = "findings";
    };

    Fuzzer(Subject subject, Options options);

    /// Plays until either limit is reached, and returns how many faults it found.
    int Search();
    /// Plays one input as it is, and prints the log if it finds a fault.
    bool Replay(const std::string& input);

private:
    bool SurvivesInChild(const std::function<void()>& work) const;
    bool Survives(const std::string& input) const;
    void Play(const std::string& input) const;
    Mutator::Mutant Shrunk(Mutator::Mutant mutant) const;
    void Report(const Mutator::Mutant& mutant, int number) const;
    std::filesystem::path LogFile() const { return _folder.Path() / "log"; }

    Subject _subject;
    Options _options;
    TemporaryFolder _folder;
};

}  // namespace pelto::fuzz
