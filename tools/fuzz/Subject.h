#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelto::fuzz {

/// A reader of outside input, with the part of the game that acts on what it read.
struct Subject {
    std::string name;
    /// Sound inputs to start from.
    std::vector<std::string> (*samples)();
    /// Strings that mean something to the reader.
    std::vector<std::string> (*words)();
    /// A crash, a hang, an exception or a logged error is a fault. `scratch` is an empty folder.
    void (*play)(const std::string& input, const std::filesystem::path& scratch);
};

Subject LevelSubject();
Subject SaveSubject();
Subject CloudSubject();
Subject RecordingSubject();
Subject TextSubject();

}  // namespace pelto::fuzz
