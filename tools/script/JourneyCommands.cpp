/*
 * Moves through the campaign by looking at the runner's state and answering with presses and taps.
 * PressOn is the common loop: look for arrival, press the best control on offer, look again;
 * travelling, returning to the map and retrying differ only in their list of names and their test
 * for arrival. Conquer combines it with a recorded script of shots and with Gunnery, which
 * finishes what the script leaves standing. The state keys used here come from several command
 * groups, so those must be registered with the same runner.
 */
#include "tools/script/JourneyCommands.h"

#include <iostream>

#include "battle_ui/GameUIController.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "platform/base/Random.h"
#include "platform/data/Resource.h"
#include "tools/script/Gunnery.h"
#include "tools/script/InputCommands.h"

namespace pelto {
namespace {

constexpr float GlanceSeconds = 1;  ///< Between two taps on the way through panels.
constexpr int MostGlances = 90;
constexpr int MostAttempts = 25;
constexpr float SwingSpread = 0.012f;  ///< Game seconds by which a later attempt's releases vary, either way.

bool Is(const ScriptRunner& runner, const std::string& key, const std::string& value) {
    return runner.StateOf(key).AsString() == value;
}

// Scripts count levels from 1 and LevelNumber() from 0, so number 5 matches 4. The result must
// still be open, or else the lost battle would pass for the new one when Conquer retries the same
// level.
bool IsPlaying(const ScriptRunner& runner, int number) {
    return Is(runner, "scene", "Level") && Engine::Level() && Engine::Level()->LevelNumber() + 1 == number &&
           Is(runner, "result", "none") && Engine::gameUIController && Engine::gameUIController->UIInitialized();
}

/// Presses the first of those controls that is there, or else taps the screen, until it has arrived.
void PressOn(ScriptRunner& runner, const std::vector<std::string>& preferred, const std::function<bool()>& arrived) {
    // Each round gives the game up to a second to arrive before anything is touched. After 90
    // touches without arrival the script fails.
    for (int glance = 0; !runner.WaitUntil(arrived, GlanceSeconds); ++glance) {
        if (glance == MostGlances) {
            throw ScriptFailure("there is no way on from here");
        }
        // Read anew each round, because the last press may have opened or closed a panel. The
        // order of the preferred names decides, not the order on screen.
        const Json controls = runner.StateOf("controls");
        const auto control = std::ranges::find_if(
            preferred, [&](const std::string& name) { return std::ranges::count(controls.Items(), Json(name)) > 0; });
        if (control != preferred.end()) {
            runner.Execute("press " + *control);
        } else {
            Tap(runner, Gunnery::OpenSky());
        }
    }
}

void Travel(ScriptRunner& runner, int number) {
    // Names are compared whole, so "Level5" never picks "Level50". Closing comes last, so that a
    // panel which can start the level is not shut first.
    PressOn(runner, {"OpenChest", "Continue", "OK", "Start", "StartWithBoost", Concat("Level", number), "CloseButton"},
            [&] { return IsPlaying(runner, number); });
}

void ReturnToMap(ScriptRunner& runner) {
    PressOn(runner, {"OpenChest", "Continue", "OK"}, [&] { return Is(runner, "scene", "LS"); });
}

/// The map with nothing over it: its own buttons can be pressed.
bool IsMapOpen(const ScriptRunner& runner) {
    if (!Is(runner, "scene", "LS")) {
        return false;
    }
    const Json controls = runner.StateOf("controls");
    // A level's button has its first digit right after the word: "Level12" has it at index 5 and
    // counts, while "LevelInfo3" has it at 9 and does not.
    return std::ranges::any_of(controls.Items(), [](const Json& control) {
        const std::string& name = control.AsString();
        return name == "Play" || name == "Options" ||
               (name.starts_with("Level") && name.find_first_of("0123456789") == 5);
    });
}

/// Closes, continues and backs out of whatever is open, as a player who wants the map would, for that much game time.
void ReachMap(ScriptRunner& runner, float seconds) {
    const std::vector<std::string> preferred = {"OpenChest", "Continue", "Exit", "Close", "CloseButton",
                                                "OK",        "Pause",    "Skip", "Start"};
    // A limit in frames, tested only after a look at the map has failed, so a map that is already
    // open succeeds even with 0 seconds.
    const int lastFrame = runner.FramesPlayed() + RoundToInt(seconds / ScriptRunner::FrameSeconds);
    while (!runner.WaitUntil([&] { return IsMapOpen(runner); }, GlanceSeconds)) {
        if (runner.FramesPlayed() >= lastFrame) {
            throw ScriptFailure(Concat("the map cannot be reached in ", seconds, " s"));
        }
        // Going back can quit the game. It is then opened again and the search goes on within the
        // same limit.
        if (ReopenIfQuit(runner)) {
            continue;
        }
        const Json controls = runner.StateOf("controls");
        const auto control = std::ranges::find_if(
            preferred, [&](const std::string& name) { return std::ranges::count(controls.Items(), Json(name)) > 0; });
        // Unlike PressOn, this falls back on the back key and not on a tap, which could start
        // something on the map.
        runner.Execute(control != preferred.end() ? "press " + *control : "back");
    }
}

void FollowTutorial(ScriptRunner& runner) {
    const auto hasControls = [&] { return Is(runner, "tutorial", "none") || !Is(runner, "result", "none"); };
    // Taps only while the tutorial asks for a tap; in its other stages it just waits. The loop
    // ends when the tutorial is over or the battle has a result, which is why hasControls is
    // tested again after the wait.
    while (runner.WaitUntil([&] { return hasControls() || Is(runner, "tutorial", "tap"); }) && !hasControls()) {
        Tap(runner, Gunnery::OpenSky());
        runner.Wait(GlanceSeconds);
    }
}

/// The lines that shoot, from a script that the prover wrote.
void ReplayShots(ScriptRunner& runner, const std::string& script, float spread, RandomStream& dice) {
    // Lines of any other kind are skipped, as the battle is already open and a script that loads a
    // level would replace it.
    for (const std::string_view line : Split(script, '\n')) {
        if (line.starts_with("shoot ")) {
            const Arguments swing({std::string(Split(line, ' ').at(1))});
            // Shifts the release by up to the spread either way. With a spread of 0.012 and a draw
            // of -0.5, "shoot 1.25" becomes 1.244; a spread of 0 replays the number as written.
            runner.Execute(Concat("shoot ", swing.Number(0) + spread * dice.Range(-1.0f, 1.0f)));
        } else if (line.starts_with("load ") || line.starts_with("second-tap ") || line == "settle") {
            runner.Execute(line);
        }
    }
}

void Conquer(ScriptRunner& runner, const std::string& scriptPath) {
    const std::optional<std::string> script = Resources::ReadFile(runner.InputPath(scriptPath));
    if (!script || !Engine::Level()) {
        throw ScriptFailure(script ? "there is no battle" : "cannot read " + scriptPath);
    }
    // Kept from before the first attempt, so that a retry can be checked to have led back to the
    // same level.
    const int number = Engine::Level()->LevelNumber() + 1;
    // One stream for all attempts, so each draws fresh shifts.
    RandomStream dice;
    for (int attempt = 1; attempt <= MostAttempts; ++attempt) {
        FollowTutorial(runner);
        // A tutorial's own shot has changed the castle that the script was made for, so aiming afresh comes first.
        if (Engine::Level()->Stats().nshots == 0 || attempt > 1) {
            // The first attempt follows the script exactly. Later ones vary it, since repeating
            // the releases that lost would probably lose again.
            ReplayShots(runner, *script, attempt > 1 ? SwingSpread : 0, dice);
        }
        // Shoots with whatever the script has left, boosts included, and returns at once if the
        // level is already decided.
        Gunnery::Finish(runner, Gunnery::Boosts::Spend);
        // The goals can be decided before the state shows a result, and the comparison below needs
        // the result.
        runner.Execute("until result != none");
        if (Is(runner, "result", "victory")) {
            std::cout << Engine::Level()->Info().name << ": attempt " << attempt << ", "
                      << runner.StateOf("coins").Dump() << " coins" << std::endl;
            return;
        }
        PressOn(runner, {"Retry", "Start", "StartWithBoost", "OK", "Close"}, [&] { return IsPlaying(runner, number); });
    }
    throw ScriptFailure("every attempt was lost");
}

}  // namespace

void AddJourneyCommands(ScriptRunner& runner) {
    runner.AddCommand("travel", [&](const Arguments& arguments) { Travel(runner, RoundToInt(arguments.Number(0))); });
    runner.AddCommand("to-map", [&](const Arguments&) { ReturnToMap(runner); });
    runner.AddCommand("reach-map", [&](const Arguments& arguments) {
        ReachMap(runner, arguments.Number(0, ScriptRunner::DefaultPatience));
    });
    runner.AddCommand("conquer", [&](const Arguments& arguments) { Conquer(runner, arguments.Rest(0)); });
}

}  // namespace pelto
