/*
 * Lets scripts read and change the player's saved state without playing for it. Commands write
 * straight into Engine's game state and then synchronize it, while state keys read it afresh
 * whenever they are asked. One table of balances serves the give command, the state keys and the
 * check for debts, which runs as a frame hook and so also covers changes made by the game itself.
 */
#include "tools/script/PlayerCommands.h"

#include "battle/rewards/Card.h"
#include "battle/rewards/Loot.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "platform/math/Math.h"
#include "platform/services/Settings.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {
namespace {

// Each row pairs a script name with a member of the state. A new row reaches all three users of
// the table, but the message in Give lists the names by hand.
constexpr std::pair<const char*, int DataGameState::*> Balances[] = {
    {"coins", &DataGameState::coins}, {"gems", &DataGameState::gems}, {"boosts", &DataGameState::boosts}};

void Give(const Arguments& arguments) {
    DataGameState& player = Engine::GameState();
    for (const auto& [name, balance] : Balances) {
        if (arguments.Word(0) == name) {
            // The amount is rounded to a whole number and may be negative. Taking more than the
            // player has is caught by CheckBalances.
            player.*balance += RoundToInt(arguments.Number(1));
            player.SetDirty();
            player.Synchronize();
            return;
        }
    }
    throw ScriptFailure("only coins, gems and boosts can be given");
}

/// Marks the first so many levels as won, with one, two and three medals in turn.
void Progress(const Arguments& arguments) {
    DataGameStateLevels& progress = Engine::GameState().Levels;
    const auto& levels = Engine::GameInfo().levels.levelList;
    // Stops at the last level there is; 0 or less marks nothing. For 5, the indexes 0 to 4 are won
    // with 1, 2, 3, 1 and 2 medals, and the highest completed index is 4, even if it was higher
    // before.
    for (int number = 0; number < std::min<int>(RoundToInt(arguments.Number(0)), levels.size()); ++number) {
        DataStateLevel& level = Engine::RetrieveLevelState(levels[number].name);
        level.highscore = 1000;
        level.earnedMedals.resize(1 + number % 3, {0, true});
        progress.maxCompletedLevelIndex = number;
    }
    progress.SetDirty();
    progress.Synchronize();
}

/// No purchase, reward or refund may leave the player owing.
void CheckBalances() {
    const DataGameState& player = Engine::GameState();
    for (const auto& [name, balance] : Balances) {
        if (player.*balance < 0) {
            throw ScriptFailure(Concat("the player has ", player.*balance, " ", name));
        }
    }
}

void SkipTutorials(const Arguments&) {
    Engine::GameState().ui.SkipTutorials();
    Engine::GameState().ui.Synchronize();
}

void ChangeSetting(const Arguments& arguments) {
    // Everything after the name is the value, so it may contain spaces. Set judges both and its
    // refusal fails the script.
    if (!Settings::Current().Set(arguments.Word(0), arguments.Count() > 1 ? arguments.Rest(1) : "")) {
        throw ScriptFailure("not a known setting with a valid value");
    }
}

}  // namespace

void AddPlayerCommands(ScriptRunner& runner) {
    for (const auto& [name, balance] : Balances) {
        // Copies the member pointer, because the loop's own variable is gone by the time the key
        // is read. Only the pointer is kept, not the balance, so the key shows the present amount.
        runner.AddState(name, [member = balance] { return Engine::GameState().*member; });
    }
    runner.AddState("max_completed", [] { return Engine::GameState().Levels.maxCompletedLevelIndex; });
    runner.AddState("stone_level", [] { return Card::Get(CardType::Stone)->Level(); });
    runner.AddState("piggy", [] { return Engine::GameState().piggy_bank_gems; });
    for (const char* key : {"soundOff", "musicOff", "icloud_off", "particles_disabled", "show_fps",
                            "automatic_quality_disabled", "quality_level"}) {
        // Goes through the JSON form so that one loop can serve settings of different types by
        // name. The captured key points to a string literal, which outlives the lambda.
        runner.AddState(key, [key] { return (*Json::Parse(Engine::GameState().ui.ToJson()))[key]; });
    }
    runner.AddFrameHook(CheckBalances);
    runner.AddCommand("progress", Progress);
    runner.AddCommand("give", Give);
    runner.AddCommand("skip-tutorials", SkipTutorials);
    runner.AddCommand("setting", ChangeSetting);
    runner.AddCommand("festive", [](const Arguments&) { Engine::GameInfo().settings.xmas = true; });
    runner.AddState("gifts", [] { return Engine::GameState().giftboxes; });
    runner.AddCommand("restart", [&runner](const Arguments&) { runner.StartGame(); });
}

}  // namespace pelto
