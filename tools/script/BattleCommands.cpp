#include "tools/script/BattleCommands.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "meta/common/LoadingSceneTransition.h"
#include "platform/base/ClockRewind.h"
#include "platform/base/Random.h"
#include "platform/data/Resource.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Runtime.h"
#include "tools/levels/output/LevelCompiler.h"
#include "tools/script/InputCommands.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

constexpr int ShootingFinger = 0;
constexpr float TimeTolerance = 1e-4f;  ///< Seconds.
constexpr float SwipeSeconds = 0.1f;

/// A point of the battlefield that the interface leaves free.
Vec2 OpenSky(float across = 0.5f) {
    return Vec2(across, 0.55f) * Screen::Size();
}

void LoadAtOnce(const std::string& scene) {
    Scene::Load(scene);
    while (Scene::IsLoading()) {
        Runtime::Tick(0);
    }
}

std::string MakeLevel(const std::string& name, const std::string& source) {
    const maker::Catalogue templates(Resources::ReadFile(PELTO_LEVEL_TEMPLATES).value_or(""));
    const maker::CompiledLevel level = maker::CompileLevel(name, source, templates);
    if (!level.errors.empty()) {
        throw ScriptFailure(Concat(name, ", line ", level.errors.front().line, ": ", level.errors.front().what()));
    }
    return WriteRecord(level.info);
}

/// A ".castle" source goes through the level maker first.
std::string ReadLevelFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) {
        throw ScriptFailure("cannot read " + path.string());
    }
    return path.extension() == ".castle" ? MakeLevel(path.stem().string(), *text) : *text;
}

bool IsDecided() {
    return Engine::GameCompleted() || Engine::levelGoals->RequiredCompleted();
}

/// Nothing is left to watch of the last shot, and the controls are the player's.
bool IsPlayersTurn() {
    const TouchController& touch = *Engine::touchController;
    return touch.AcceptsTaps() && touch.CanFire() && !touch.IsWaitingFor2ndTap() && !Engine::camera->Locked() &&
           !Engine::camera->IsFollowingTarget() && !Engine::weaponManager->CurrentWeapon()->IsAiming() &&
           !Engine::gameController->levelResultLogic()->CheckingSteadySceneActive();
}

/// False when the level is decided first.
bool ReachLauncher(ScriptRunner& runner) {
    const float deadline = Clock::RealNow() + ScriptRunner::DefaultPatience;
    while (Engine::gameController && Clock::RealNow() < deadline) {
        if (IsDecided()) {
            return false;
        }
        if (!IsPlayersTurn() || Engine::camera->IsCameraTweeningToWeapon()) {
            runner.Step();
        } else if (Engine::camera->IsCameraAtWeapon()) {
            return true;
        } else {
            Drag(runner, OpenSky(0.4f), OpenSky(0.6f), SwipeSeconds);
            runner.Step();
        }
    }
    throw ScriptFailure(Engine::gameController ? "the launcher takes no taps" : "there is no battle");
}

/// The finger lifts in the first frame that reaches that game time, or as soon as the game stops time to wait for it.
void TapAt(ScriptRunner& runner, float gameTime) {
    Input::Press(ShootingFinger, OpenSky());
    runner.Step();
    runner.WaitUntil([&] {
        const float nextFrame = Clock::Now() + ScriptRunner::FrameSeconds * Clock::TimeScale();
        return nextFrame + TimeTolerance >= gameTime || GameController::IsPaused();
    });
    Input::Lift(ShootingFinger);
    runner.Step();
}

const char* ResultName() {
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
    return camera->IsFollowingTarget()  ? "shot"
           : camera->IsCameraAtWeapon() ? "launcher"
           : atCastle                   ? "castle"
                                        : "between";
}

void AddBattleState(ScriptRunner& runner) {
    runner.AddState("result", ResultName);
    runner.AddState("score", [] { return Engine::Level() ? Engine::Level()->Stats().score : 0; });
    runner.AddState("shots", [] { return Engine::Level() ? Engine::Level()->Stats().nshots : 0; });
    runner.AddState("ammo", [] { return Engine::Level() ? Engine::Level()->Ammo().CalcLeftAmmoCount() : 0; });
    runner.AddState("medals", [] { return Engine::levelGoals ? Engine::levelGoals->GetMedalCount() : 0; });
    runner.AddState("highscore", [] { return Engine::Level() ? Engine::Level()->Highscore() : 0; });
    runner.AddState("view", ViewName);
}

}  // namespace

void EnterBattle(ScriptRunner& runner, const std::string& levelName, std::string levelText) {
    runner.WaitUntil([] { return !LoadingSceneTransition::IsUnderWay(); });
    GameController::Clear();
    // The old scene must be gone before the dice are reset, or its last frame could throw them.
    LoadAtOnce(LoadingSceneTransition::LoadingScene);
    SeedRandom(runner.Settings().seed);
    Clock::Rewind();
    Clock::SetTimeScale(1);
    GameController::reloading_current_level = false;
    GameController::SetLevelText(std::move(levelText));
    Engine::SetTargetLevelName(levelName);
    LoadAtOnce(GameController::SceneName);
}

void AddBattleCommands(ScriptRunner& runner) {
    const auto releaseTime = std::make_shared<float>(0);
    runner.AddCommand("level", [&](const Arguments& arguments) { EnterBattle(runner, arguments.Word(0)); });
    runner.AddCommand("level-file", [&](const Arguments& arguments) {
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
        TapAt(runner, *releaseTime + arguments.Number(0));
    });
    AddBattleState(runner);
}

}  // namespace pelto
