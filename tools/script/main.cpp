/*
 * Plays one script from a file or standard input and reports the outcome as the exit code: 0 when
 * every line held, 1 otherwise. `main` reads the options, prepares the display and only then lets
 * `Play` create the runner, whose constructor already plays frames and shows them in the window if
 * there is one.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/render/Window.h"
#include "tools/script/CrashReport.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {
namespace {

constexpr char Usage[] =
    "usage: pelto-script [--seed N] [--size WxH] [--data DIR] [--window] SCRIPT   (- reads standard input)\n";
constexpr int LargestSide = 8192;
/// In a window, one in this many frames laid from pictures is drawn afresh too and compared, in the builds with checks,
/// unless `PELTO_CHECK_PICTURES` says otherwise.
constexpr char DefaultPictureCheck[] = "5";

struct CommandLine {
    ScriptRunner::Options options;
    std::string script;
};

bool ReadOption(const std::string& name, const char* value, ScriptRunner::Options& options) {
    if (name == "--seed") {
        return static_cast<bool>(std::istringstream(value) >> options.seed);
    }
    if (name == "--size") {
        // Five digits a side cannot overflow an int. Both numbers must be read, so "1280" alone is
        // refused.
        return std::sscanf(value, "%5dx%5d", &options.width, &options.height) == 2 &&
               std::min(options.width, options.height) > 0 && std::max(options.width, options.height) <= LargestSide;
    }
    // Stored before the name is checked; for an unknown option the result is false and the caller
    // drops all the options.
    options.data = value;
    return name == "--data";
}

std::optional<CommandLine> ReadCommandLine(int count, char** words) {
    CommandLine line;
    int next = 1;
    // Leaves the last word for the script. With "--seed 7 a.txt" the count is 4, so the loop ends
    // at `next` 3, the script's place.
    while (next + 1 < count) {
        if (words[next] == std::string_view("--window")) {
            line.options.window = true;
            ++next;
        } else if (ReadOption(words[next], words[next + 1], line.options)) {
            next += 2;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a missing script, as when "--seed 7" uses up all the words, and an option standing
    // in its place.
    if (next + 1 != count || std::string_view(words[next]).starts_with("--")) {
        return std::nullopt;
    }
    line.script = words[next];
    // For "-" this is empty, so relative paths are looked for from the current folder.
    line.options.scriptFolder = std::filesystem::path(line.script).parent_path();
    return line;
}

int Play(std::istream& script, const CommandLine& commandLine) {
    ScriptRunner runner(commandLine.options);
    std::string line;
    int number = 0;
    try {
        runner.Execute("");
        while (std::getline(script, line)) {
            ++number;
            runner.Execute(line);
        }
    } catch (const std::exception& failure) {
        std::cerr << commandLine.script << ':' << number << ": " << line << "\n  " << failure.what() << "\n  "
                  << runner.State().Dump() << '\n';
        return 1;
    }
    return 0;
}

/// Opens the window when one is asked for; else every picture is drawn offscreen, and only for a screenshot.
bool PrepareDisplay(const ScriptRunner::Options& options) {
    if (!options.window) {
        // SDL reads this when its video starts, so it must be set first. It replaces a value
        // already set, whereas the picture check below keeps one.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return true;
    }
    setenv("PELTO_CHECK_PICTURES", DefaultPictureCheck, 0);
    if (!Window::Open("Pelto", {options.width, options.height})) {
        std::cerr << "the window could not be opened\n";
        return false;
    }
    return true;
}

}  // namespace
}  // namespace pelto

int main(int count, char** words) {
    const auto commandLine = pelto::ReadCommandLine(count, words);
    if (!commandLine) {
        std::cerr << pelto::Usage;
        return 1;
    }
    std::ifstream file(commandLine->script);
    // For "-" it does not matter whether the file opened, as standard input is read instead.
    if (commandLine->script != "-" && !file) {
        std::cerr << "cannot read " << commandLine->script << '\n';
        return 1;
    }
    pelto::CrashReport::Install();
    if (!pelto::PrepareDisplay(commandLine->options)) {
        return 1;
    }
    // The runner is gone once `Play` returns, so the game is reset before the window closes.
    const int result = pelto::Play(commandLine->script == "-" ? std::cin : file, *commandLine);
    if (commandLine->options.window) {
        pelto::Window::Close();
    }
    return result;
}
