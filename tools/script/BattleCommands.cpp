/*
 * Gives play scripts their commands for entering a battle and shooting in it, and the named values
 * by which they check how it stands. Entering a battle is the delicate part: the old scene is
 * cleared away, then dice and clock are reset, and only then is the new scene loaded. Shooting
 * relies on a release time that two commands share. The values are looked up when asked for, so
 * they also answer where no battle is running.
 */
#include "tools/script/BattleCommands.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "meta/common/LoadingSceneTransition.h"
#include "platform/base/ClockRewind.h"
#include "platform/base/Random.h"
#include "platform/data/Resource.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/ComponentTypes.h"
#include "tools/levels/output/LevelCompiler.h"
#include "tools/script/Gunnery.h"
#include "tools/script/InputCommands.h"
#include "tools/script/TestDuel.h"
#include "weapons/ammo/Ammo.h"

namespace pelto {
namespace {

using namespace Gunnery;

// Ticks with a time step of 0 until the load is done, so on return the scene is there and the
// script's next step can use it.
void LoadAtOnce(const std::string& scene) {
    Scene::Load(scene);
    while (Scene::IsLoading()) {
        Runtime::Tick(0);
    }
}

std::string MakeLevel(const std::string& name, const std::string& source) {
    // Templates that cannot be read become an empty text, and the level is then compiled against
    // an empty catalogue.
    const maker::Catalogue templates(Resources::ReadFile(PELTO_LEVEL_TEMPLATES).value_or(""));
    const maker::CompiledLevel level = maker::CompileLevel(name, source, templates);
    if (!level.errors.empty()) {
        // Only the first error is reported, with the level's name and the line in its source.
        throw ScriptFailure(Concat(name, ", line ", level.errors.front().line, ": ", level.errors.front().what()));
    }
    return WriteRecord(level.info);
}

/// Adds a test scene to the one that is running.
void Overlay(const std::filesystem::path& path) {
    if (const std::optional<Json> description = Resources::ReadJsonFile(path)) {
        Scene::Instantiate(Template::FromJson(*description, path.stem().string()));
    }
}

// The name must match exactly. The kinds are numbered from 0 without gaps, so the loop tries each
// of them.
CardType KindNamed(const std::string& name) {
    for (int number = 0; number < CardTypeCount; ++number) {
        if (CardTypeName(static_cast<CardType>(number)) == name) {
            return static_cast<CardType>(number);
        }
    }
    throw ScriptFailure(name + " is no kind of ammunition");
}

const char* ResultName() {
    // Without a controller there is no battle, which reads the same as one still undecided:
    // "none".
    switch (Engine::gameController ? Engine::gameController->levelResultLogic()->Result() : BattleResult::None) {
        case BattleResult::Victory:
            return "victory";
        case BattleResult::Defeat:
            return "defeat";
        default:
            return "none";
    }
}

const char* ViewName() {
    const CameraController* camera = Engine::camera;
    if (!camera) {
        return "none";
    }
    const bool atCastle = Distance(camera->Position(), camera->CastleCamera()->CastlePos()) < CameraController::Epsilon;
    // The order decides when several hold: a camera that follows a shot is "shot" even as it
    // passes the castle, and "between" is what remains.
    return camera->IsFollowingTarget()  ? "shot"
           : camera->IsCameraAtWeapon() ? "launcher"
           : atCastle                   ? "castle"
                                        : "between";
}

// Each value falls back to 0 or "none" while its part of the engine does not exist, so a script
// may ask before it enters a level.
void AddBattleState(ScriptRunner& runner) {
    runner.AddState("result", ResultName);
    runner.AddState("score", [] { return Engine::Level() ? Engine::Level()->Stats().score : 0; });
    runner.AddState("shots", [] { return Engine::Level() ? Engine::Level()->Stats().nshots : 0; });
    runner.AddState("ammo", [] { return Engine::Level() ? Engine::Level()->Ammo().CalcLeftAmmoCount() : 0; });
    runner.AddState("medals", [] { return Engine::levelGoals ? Engine::levelGoals->GetMedalCount() : 0; });
    runner.AddState("play_ons", [] { return Engine::Level() ? Engine::Level()->PlayOnTry() : 0; });
    runner.AddState("highscore", [] { return Engine::Level() ? Engine::Level()->Highscore() : 0; });
    runner.AddState("view", ViewName);
}

}  // namespace

std::string ReadLevelFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) {
        throw ScriptFailure("cannot read " + path.string());
    }
    // The file's stem becomes the name of a compiled level; any other file is handed on as it was
    // read.
    return path.extension() == ".castle" ? MakeLevel(path.stem().string(), *text) : *text;
}

void EnterBattle(ScriptRunner& runner, const std::string& levelName, std::string levelText) {
    // A transition still under way could load a scene of its own in the middle of the steps below.
    runner.WaitUntil([] { return !LoadingSceneTransition::IsUnderWay(); });
    GameController::Clear();
    // The old scene must be gone before the dice are reset, or its last frame could throw them.
    LoadAtOnce(LoadingSceneTransition::LoadingScene);
    // Seeded before the battle scene loads, because building the level already throws the dice.
    // Anything that draws from them between here and the load would change every battle of that
    // seed.
    SeedRandom(runner.Settings().seed);
    Clock::Rewind();
    // An earlier battle may have ended in slow motion.
    Clock::SetTimeScale(1);
    GameController::reloading_current_level = false;
    // Set even when empty, so that the text of an earlier level file does not stand in for a level
    // that is entered by name.
    GameController::SetLevelText(std::move(levelText));
    Engine::SetTargetLevelName(levelName);
    LoadAtOnce(GameController::SceneName);
}

void AddBattleCommands(ScriptRunner& runner) {
    // Shared by the shoot and second-tap commands, which run long after this function has
    // returned; a plain local would be gone by then.
    const auto releaseTime = std::make_shared<float>(0);
    runner.AddCommand("level", [&](const Arguments& arguments) { EnterBattle(runner, arguments.Word(0)); });
    runner.AddCommand("level-file", [&](const Arguments& arguments) {
        // The name stays empty here, since the text itself says which level to play.
        EnterBattle(runner, {}, ReadLevelFile(runner.InputPath(arguments.Rest(0))));
    });
    runner.AddCommand("shoot", [&runner, releaseTime](const Arguments& arguments) {
        const float swingSeconds = arguments.Number(0);
        if (ReachLauncher(runner)) {
            Tap(runner, OpenSky());
            TapAt(runner, Clock::Now() + swingSeconds);
            *releaseTime = Clock::Now();
        }
    });
    runner.AddCommand("second-tap", [&runner, releaseTime](const Arguments& arguments) {
        const float flightSeconds = arguments.Number(0);
        // A shot may decide the battle before its second tap is due; the tap is then left out.
        if (Engine::gameController && !IsDecided()) {
            // Counted from the release, not from when the command is read: after a release at
            // 11.3, `second-tap 0.8` taps at 12.1, whatever time the lines between them took.
            TapAt(runner, *releaseTime + flightSeconds);
        }
    });
    runner.AddCommand("load", [&](const Arguments& arguments) { Load(runner, KindNamed(arguments.Word(0))); });
    runner.AddCommand("settle", [&](const Arguments&) { Settle(runner); });
    runner.AddCommand("finish", [&](const Arguments&) { Finish(runner); });
    runner.AddCommand("overlay", [&](const Arguments& arguments) { Overlay(runner.InputPath(arguments.Rest(0))); });
    ComponentTypes::Register<TestDuel>("TestDuel");
    AddBattleState(runner);
}

}  // namespace pelto
