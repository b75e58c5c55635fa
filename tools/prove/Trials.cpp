/*
 * Enters seeded worlds and plays battles in them, either repeating a plan with small errors in its
 * taps or releasing blindly. A world has to be entered before either way of playing starts, and
 * the outcome is read from the runner at the end.
 */
#include "tools/prove/Trials.h"

#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "tools/script/Gunnery.h"
#include "tools/script/InputCommands.h"
#include "tools/script/ScriptRunner.h"

namespace pelto::prover {
namespace {

/// Real seconds into the swing: from a lob that comes down at the castle to a throw into the ground before it.
constexpr float FirstForwardRelease = 1.4f;
constexpr float LastForwardRelease = 3.1f;
constexpr float LatestRandomTap = 2;  ///< Seconds of flight.

float TimingError(RandomStream& dice) {
    // The Box-Muller method: two even draws make one normal one. Draws of 0.5 and 0 give 0.03 *
    // 1.18, about 0.035 seconds. Subtracting from 1 keeps a draw of 0 away from the logarithm's
    // pole.
    const float radius = std::sqrt(-2 * std::log(1 - dice.Value()));
    return Mistiming * radius * std::cos(2 * Pi * dice.Value());
}

}  // namespace

void EnterWorld(ScriptRunner& runner, const std::string& level, std::uint64_t seed) {
    // The seed goes first, since the level command throws the dice while it builds the battle.
    runner.SetSeed(seed);
    runner.Execute("level " + level);
    Gunnery::ReachLauncher(runner);
}

Shot Mistimed(Shot shot, RandomStream& dice) {
    // The swing counts game seconds and the error real ones: at a time scale of 0.5, an error of
    // 0.04 moves the release by 0.02.
    shot.swing = std::max(shot.swing + TimingError(dice) * shot.timeScale, 0.0f);
    if (shot.secondTap > 0) {
        // At least one frame, because 0 stands for no second tap.
        shot.secondTap = std::max(shot.secondTap + TimingError(dice), ScriptRunner::FrameSeconds);
    }
    return shot;
}

Outcome PlayMistimed(ScriptRunner& runner, const Plan& plan, RandomStream dice) {
    for (const Shot& shot : plan.Shots()) {
        Mistimed(shot, dice).Try(runner);
    }
    // Starting from -1 lets the first repeat run. After that, a try that does not raise the shot
    // count ends the loop, which could otherwise go on forever.
    for (int shots = -1; plan.count > 0 && Gunnery::ReachLauncher(runner) && !Gunnery::PlainAmmunition().empty() &&
                         shots < Engine::Level()->Stats().nshots;) {
        shots = Engine::Level()->Stats().nshots;
        Mistimed(plan.Shots().back(), dice).Try(runner);
    }
    return Outcome::Of(runner);
}

Outcome PlayAtRandom(ScriptRunner& runner, RandomStream dice) {
    for (size_t shot = 0; shot < Plan().shots.size() && Gunnery::ReachLauncher(runner); ++shot) {
        Tap(runner, Gunnery::OpenSky());
        runner.Wait(dice.Range(FirstForwardRelease, LastForwardRelease));
        Tap(runner, Gunnery::OpenSky());
        if (Engine::touchController->IsWaitingFor2ndTap()) {
            Gunnery::TapAt(runner, Clock::Now() + dice.Range(0.0f, LatestRandomTap));
        }
        Gunnery::Settle(runner);
    }
    return Outcome::Of(runner);
}

}  // namespace pelto::prover
