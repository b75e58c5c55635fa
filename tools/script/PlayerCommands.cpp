#include "tools/script/PlayerCommands.h"

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/math/Math.h"
#include "platform/services/Settings.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {
namespace {

constexpr std::pair<const char*, int DataGameState::*> Balances[] = {
    {"coins", &DataGameState::coins}, {"gems", &DataGameState::gems}, {"boosts", &DataGameState::boosts}};

void Give(const Arguments& arguments) {
    DataGameState& player = Engine::GameState();
    for (const auto& [name, balance] : Balances) {
        if (arguments.Word(0) == name) {
            player.*balance += RoundToInt(arguments.Number(1));
            player.SetDirty();
            player.Synchronize();
            return;
        }
    }
    throw ScriptFailure("only coins, gems and boosts can be given");
}

void SkipTutorials(const Arguments&) {
    Engine::GameState().ui.SkipTutorials();
    Engine::GameState().ui.Synchronize();
}

void ChangeSetting(const Arguments& arguments) {
    if (!Settings::Current().Set(arguments.Word(0), arguments.Count() > 1 ? arguments.Rest(1) : "")) {
        throw ScriptFailure("not a known setting with a valid value");
    }
}

}  // namespace

void AddPlayerCommands(ScriptRunner& runner) {
    for (const auto& [name, balance] : Balances) {
        runner.AddState(name, [member = balance] { return Engine::GameState().*member; });
    }
    runner.AddState("max_completed", [] { return Engine::GameState().Levels.maxCompletedLevelIndex; });
    runner.AddCommand("give", Give);
    runner.AddCommand("skip-tutorials", SkipTutorials);
    runner.AddCommand("setting", ChangeSetting);
    runner.AddCommand("restart", [&runner](const Arguments&) { runner.StartGame(); });
}

}  // namespace pelto
