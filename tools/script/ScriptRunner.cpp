/*
 * Carries out script lines against the running game, one fixed frame at a time. `Execute` cuts a
 * line into words, finds the first in the command table and hands the rest over as `Arguments`.
 * Checks go through `Holds`, which reads one state key by `StateOf` and compares it with the text
 * in the script. `Step` runs the frame hooks, then `Tick`, and counts the frame; the waiting
 * commands are loops around it. A line that does not hold leaves `Execute` as a `ScriptFailure`.
 */
#include "tools/script/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/Game.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/services/Settings.h"
#include "tools/script/Commands.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

/// Noon on 1 June 2026, when every script begins.
constexpr std::int64_t FirstDay = 134'247'888'000'000'000;

/// How often a held window answers the display.
constexpr auto HoldStep = std::chrono::milliseconds(20);

/// The window's own events are its business: the script's input is all that the game gets, as without a window.
void IgnoreWindowEvents() {
    Window::PumpEvents([](const SDL_Event&) {});
}

// The whole text must be a number: "5x" stops before the end and gives nothing. `from_chars` also
// reads "inf" and "nan", which the bound of 1e18 turns away.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && last == end && std::abs(number) < 1e18 ? std::optional(number) : std::nullopt;
}

std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    // A line without # is kept whole, since `substr` accepts `npos`. Runs of spaces leave empty
    // pieces, which are dropped: "wait  2 # rest" gives "wait" and "2".
    for (const std::string_view word : Split(Trim(line.substr(0, line.find('#'))), ' ')) {
        if (!word.empty()) {
            words.emplace_back(word);
        }
    }
    return words;
}

template <class T>
bool Compare(const T& left, const std::string& op, const T& right) {
    // All six results are worked out first, and the operator from the script then picks one.
    const std::map<std::string, bool> results = {{"==", left == right}, {"!=", left != right}, {"<", left < right},
                                                 {"<=", left <= right}, {">", left > right},   {">=", left >= right}};
    if (!results.contains(op)) {
        throw ScriptFailure("unknown comparison " + op);
    }
    return results.at(op);
}

}  // namespace

const std::string& Arguments::Word(int index) const {
    if (index >= Count()) {
        throw ScriptFailure("too few arguments");
    }
    return _words[index];
}

float Arguments::Number(int index) const {
    const std::optional<double> number = ParseNumber(Word(index));
    if (!number) {
        throw ScriptFailure(Word(index) + " is not a number");
    }
    return static_cast<float>(*number);
}

// Throws through `Word` when the first word asked for is missing. Several spaces between words in
// the script come back as one.
std::string Arguments::Rest(int index) const {
    return index + 1 < Count() ? Word(index) + " " + Rest(index + 1) : Word(index);
}

// The error count is taken before the game starts, so an error logged while starting fails the
// first `Execute`.
ScriptRunner::ScriptRunner(Options options) : _options(std::move(options)), _errorsSeen(Log::ErrorCount()) {
    if (_options.data.empty()) {
        // The folder belongs to the runner and lasts as long as it. `StartGame` also looks at
        // `_ownData` to choose how durable the saved data must be.
        _options.data = _ownData.emplace().Path();
    }
    AddBasicCommands();
    AddGameCommands(*this);
    // Must come before `StartGame`, which reads the date from the clock and sets it again after
    // its reset.
    Clock::UseVirtualCalendar(FirstDay);
    StartGame();
}

ScriptRunner::~ScriptRunner() {
    // Runs before the members are destroyed, so the game is reset before a temporary data folder
    // is removed.
    Runtime::Reset();
}

void ScriptRunner::StartGame() {
    // The date and the settings are copied before the reset and put back after it, so a restart
    // carries on with both. Inside this class plain `Settings` means the method, hence the
    // qualified type.
    const std::int64_t today = Clock::UtcTicks();
    const pelto::Settings settings = pelto::Settings::Current();
    Runtime::Reset();
    pelto::Settings::Current() = settings;
    Clock::UseVirtualCalendar(today);
    // Seeded at each start, so a restart begins from the same seed unless `SetSeed` has changed
    // it.
    SeedRandom(_options.seed);
    Screen::SetSize(_options.width, _options.height);
    Game::Configure();
    if (!Preferences::Open(_options.data,
                           _ownData ? Preferences::Durability::ProcessOnly : Preferences::Durability::PowerLoss)) {
        Log::Error("Another running copy of the game uses ", _options.data.string());
    }
    Game::Start();
    // These two frames use `Tick`, not `Step`, so they run no hooks and are missing from
    // `FramesPlayed`.
    Tick();
    Tick();
}

void ScriptRunner::Tick() {
    Runtime::Tick(FrameSeconds);
    if (_options.window) {
        IgnoreWindowEvents();
        Window::Show();
    }
}

void ScriptRunner::AddBasicCommands() {
    AddState("scene", [] { return Scene::Name(); });
    AddState("quit", [] { return Runtime::IsQuitRequested(); });
    AddCommand("state", [this](const Arguments&) { std::cout << State().Dump() << std::endl; });
    AddCommand("wait", [this](const Arguments& arguments) { Wait(arguments.Number(0)); });
    AddCommand("hold", [this](const Arguments& arguments) { Hold(arguments.Number(0)); });
    AddCommand("scene", [this](const Arguments& arguments) {
        const std::string& name = arguments.Word(0);
        // A name ending in .json is a file, looked for beside the script first; another name goes
        // to the loader as it stands.
        Scene::Load(name.ends_with(".json") ? InputPath(name).string() : name);
        Wait(2 * FrameSeconds);
    });
    AddCommand("expect", [this](const Arguments& arguments) {
        if (!Holds(arguments)) {
            throw ScriptFailure(arguments.Word(0) + " is " + StateOf(arguments.Word(0)).Dump());
        }
    });
    AddCommand("until", [this](const Arguments& arguments) {
        // Words 0 to 2 are the comparison and word 3 is the patience in seconds, as in "until quit
        // == true 5". Without it the wait lasts up to 60 seconds of game frames.
        if (!WaitUntil([&] { return Holds(arguments); }, arguments.Number(3, DefaultPatience))) {
            throw ScriptFailure(arguments.Word(0) + " is still " + StateOf(arguments.Word(0)).Dump());
        }
    });
}

void ScriptRunner::AddCommand(std::string name, std::function<void(const Arguments&)> command) {
    // A name added twice keeps the later command, while `AddState` appends and `StateOf` takes the
    // first match.
    _commands[std::move(name)] = std::move(command);
}

void ScriptRunner::AddState(std::string key, std::function<Json()> read) {
    _state.emplace_back(std::move(key), std::move(read));
}

void ScriptRunner::Execute(std::string_view line) {
    if (std::vector<std::string> words = WordsOf(line); !words.empty()) {
        const auto command = _commands.find(words.front());
        if (command == _commands.end()) {
            throw ScriptFailure("unknown command " + words.front());
        }
        words.erase(words.begin());
        command->second(Arguments(std::move(words)));
    }
    // While content is being made, one missing piece need not keep the rest from being looked at.
    if (std::exchange(_errorsSeen, Log::ErrorCount()) != Log::ErrorCount() && !std::getenv("PELTO_IGNORE_ERRORS")) {
        throw ScriptFailure("the game logged an error");
    }
}

void ScriptRunner::Step() {
    for (const auto& hook : _frameHooks) {
        hook();
    }
    Tick();
    ++_framesPlayed;
}

void ScriptRunner::Wait(float realSeconds) {
    // A condition that never holds makes `WaitUntil` play its full number of frames; the false it
    // returns is expected.
    WaitUntil([] { return false; }, realSeconds);
}

void ScriptRunner::Hold(float wallSeconds) {
    if (!_options.window) {
        return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
    while (std::chrono::steady_clock::now() < end) {
        IgnoreWindowEvents();
        std::this_thread::sleep_for(HoldStep);
    }
}

bool ScriptRunner::WaitUntil(const std::function<bool()>& holds, float realSeconds) {
    // The condition is tested before the first frame and again after the last. Half a second is 30
    // frames, so up to 31 tests; 0 seconds tests once and plays nothing.
    for (int frames = RoundToInt(realSeconds / FrameSeconds); !holds(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

Json ScriptRunner::State() const {
    Json state;
    for (const auto& [key, read] : _state) {
        state.Set(key, read());
    }
    return state;
}

Json ScriptRunner::StateOf(const std::string& key) const {
    for (const auto& [name, read] : _state) {
        if (name == key) {
            return read();
        }
    }
    throw ScriptFailure("the state has no key " + key);
}

bool ScriptRunner::Holds(const Arguments& comparison) const {
    const Json value = StateOf(comparison.Word(0));
    const std::string& op = comparison.Word(1);
    const std::string& wanted = comparison.Word(2);
    // For a list, == asks whether it contains the word and != whether it does not.
    if (value.IsArray()) {
        return Compare(std::ranges::count(value.Items(), Json(wanted)) > 0, op, true);
    }
    // Numbers are compared by value when both sides are numbers, so 10 is more than 9; as text it
    // would be less.
    if (const std::optional<double> number = ParseNumber(wanted); number && value.IsNumber()) {
        return Compare(value.AsDouble(), op, *number);
    }
    // Other values are compared as text, so a true or false state matches the words "true" and
    // "false".
    return Compare(value.IsString() ? value.AsString() : value.Dump(), op, wanted);
}

fs::path ScriptRunner::InputPath(const std::string& path) const {
    std::error_code error;
    // A file that is not found, or cannot be looked up, falls back to the path as given. An
    // absolute path replaces the folder when joined, so it stays itself.
    return fs::exists(_options.scriptFolder / path, error) ? _options.scriptFolder / path : fs::path(path);
}

}  // namespace pelto
