/*
 * Proves a list of levels, or the whole campaign, and prints a table with one row for each. The
 * parent only reads the options, starts child processes and collects their exit codes; each child
 * plays one level, writes its winning script and prints its own row. The program exits with 0 when
 * every level is sound, 1 when one is not and 2 for a wrong command line.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "tools/prove/Proof.h"
#include "tools/script/ScriptRunner.h"

namespace pelto::prover {
namespace {

constexpr char Usage[] = "usage: pelto-prove [--jobs N] [--searches N] [--trials N] [--quick] [LEVEL...]\n";

struct CommandLine {
    int jobs = 2;
    Proof::Effort effort;
    std::vector<std::string> levels;
};

std::optional<CommandLine> ReadCommandLine(int count, char** words) {
    CommandLine line;
    // The map points into `line`, so reading a number fills in the option directly.
    const std::map<std::string, int*> numbers = {
        {"--jobs", &line.jobs}, {"--searches", &line.effort.searches}, {"--trials", &line.effort.trials}};
    for (int next = 1; next < count; ++next) {
        const std::string word = words[next];
        if (word == "--quick") {
            // Replaces the whole effort, so order matters: `--quick --trials 5` keeps the 5
            // trials, `--trials 5 --quick` drops them.
            line.effort = {.searches = 1, .trials = 0};
        } else if (!word.starts_with("-")) {
            line.levels.push_back(word);
        } else if (!numbers.contains(word) || ++next == count ||
                   !(std::istringstream(words[next]) >> *numbers.at(word))) {
            return std::nullopt;
        }
    }
    // With 0 jobs `ProveAll` would wait for a child before it had started one.
    return line.jobs > 0 && line.effort.trials >= 0 ? std::optional(line) : std::nullopt;
}

std::vector<std::string> WholeCampaign() {
    // Lives only while the list is read; the names are copies, and the runner is gone before
    // `ProveAll` forks.
    const ScriptRunner runner({});
    std::vector<std::string> names;
    for (const DataLevelListItem& level : Engine::GameInfo().levels.levelList) {
        if (level.includedInBuild) {
            names.push_back(level.name);
        }
    }
    return names;
}

void WriteScript(const std::string& level, const std::string& script) {
    std::filesystem::create_directories(PELTO_WINNING_SCRIPTS);
    // The flush brings a failed write to light while the stream can still be tested, so this
    // catches it as well as a failed opening.
    if (!(std::ofstream(std::filesystem::path(PELTO_WINNING_SCRIPTS) / (level + ".play")) << script << std::flush)) {
        throw ScriptFailure("cannot write the script");
    }
}

bool Prove(const std::string& level, const Proof::Effort& effort) {
    try {
        ScriptRunner runner({});
        const Proof proof(runner, level, effort);
        if (proof.IsWon()) {
            WriteScript(level, proof.Script());
        }
        // Flushed by hand, since the child leaves through `_exit`, which would drop buffered text.
        std::cout << proof.TableRow() << std::flush;
        return proof.Faults().empty();
    } catch (const std::exception& failure) {
        // Keeps the table's ten columns: the level's name in the second, the failure in the last.
        std::cout << Concat("| | ", level, " | | | | | | | | ", failure.what(), " |\n") << std::flush;
        return false;
    }
}

/// Each level gets a process of its own, as its script will.
bool ProveAll(const CommandLine& line) {
    std::cout << Proof::Heading << std::flush;
    bool sound = true;
    int running = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // `&=` still waits when `sound` is already false, where `&&` would skip it. A crash gives
        // a status other than 0 and so counts as unsound.
        sound &= wait(&status) > 0 && status == 0;
        --running;
    };
    for (const std::string& level : line.levels) {
        // With two jobs the third level starts once either of the first two is done, so rows
        // appear in the order of finishing.
        if (running == line.jobs) {
            awaitOne();
        }
        if (fork() == 0) {
            _exit(Prove(level, line.effort) ? 0 : 1);
        }
        ++running;
    }
    while (running > 0) {
        awaitOne();
    }
    return sound;
}

}  // namespace
}  // namespace pelto::prover

int main(int count, char** words) {
    auto line = pelto::prover::ReadCommandLine(count, words);
    if (!line) {
        std::cerr << pelto::prover::Usage;
        return 2;
    }
    // Set before the first runner exists, and inherited by the children, so SDL opens no window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (line->levels.empty()) {
        line->levels = pelto::prover::WholeCampaign();
    }
    return pelto::prover::ProveAll(*line) ? 0 : 1;
}
