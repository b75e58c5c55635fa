#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "tools/script/TemporaryFolder.h"

namespace pelto {

/// Thrown by a command that did not hold.
struct ScriptFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a command's name. Asking for one that is missing or malformed fails the line.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    int Count() const { return static_cast<int>(_words.size()); }
    const std::string& Word(int index) const;
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    /// The words from that one on, joined by spaces.
    std::string Rest(int index) const;

private:
    std::vector<std::string> _words;
};

/// Plays the real game on a virtual clock, one line of a script at a time (see README.md here), without a window or,
/// when asked, showing every frame in one.
/// It knows only waiting and checking; the commands and the keys of the state are added by the files beside it.
class ScriptRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float DefaultPatience = 60;  ///< Seconds.

    struct Options {
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        /// Empty for a new player in a temporary folder.
        std::filesystem::path data;
        /// Where the script's relative paths are looked for first.
        std::filesystem::path scriptFolder;
        /// Every frame is drawn and presented in the game's window, which must be open. Drawing changes nothing of the
        /// game: the clock, the input and the outcome are those of a run without it.
        bool window = false;
    };

    explicit ScriptRunner(Options options);
    ~ScriptRunner();

    /// Throws `ScriptFailure` when the line does not hold or the game logs an error.
    void Execute(std::string_view line);

    void AddCommand(std::string name, std::function<void(const Arguments&)> command);
    void AddState(std::string key, std::function<Json()> read);
    /// Runs before every frame from now on.
    void AddFrameHook(std::function<void()> hook) { _frameHooks.push_back(std::move(hook)); }

    /// Starts the game afresh on the same data, as quitting and opening it again would.
    void StartGame();
    void Step();
    /// Frames stepped since the runner began, across restarts of the game.
    int FramesPlayed() const { return _framesPlayed; }
    void Wait(float realSeconds);
    /// With a window, keeps it showing the last frame for that many seconds of the wall clock, the game standing still,
    /// so that it can be looked at from outside. Without one it does nothing.
    void Hold(float wallSeconds);
    /// False when it still does not hold after that much real time.
    bool WaitUntil(const std::function<bool()>& holds, float realSeconds = DefaultPatience);

    Json State() const;
    Json StateOf(const std::string& key) const;
    const Options& Settings() const { return _options; }
    /// The dice of each battle entered from now on, as if the game had been started with them.
    void SetSeed(std::uint64_t seed) { _options.seed = seed; }
    std::filesystem::path InputPath(const std::string& path) const;

private:
    void AddBasicCommands();
    /// Plays a frame, and shows it when there is a window.
    void Tick();
    bool Holds(const Arguments& comparison) const;

    Options _options;
    std::optional<TemporaryFolder> _ownData;
    int _errorsSeen;
    int _framesPlayed = 0;
    std::map<std::string, std::function<void(const Arguments&)>> _commands;
    std::vector<std::pair<std::string, std::function<Json()>>> _state;
    std::vector<std::function<void()>> _frameHooks;
};

}  // namespace pelto
