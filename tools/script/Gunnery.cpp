/*
 * Plays the trebuchet through simulated touches and decides when to touch by reading the battle's
 * state. Finish drives the rest: it brings the camera to the launcher, loads plain ammunition if
 * boosts are to be kept, shoots at the next target and lets the castle settle, until the level is
 * decided or nothing usable is left. The waiting is done by stepping the runner, so the game
 * advances inside these calls. They use Engine's battle objects, and therefore need a battle in
 * progress.
 */
#include "tools/script/Gunnery.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "castle/modifiers/GoalTarget.h"
#include "castle/units/Character.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screen.h"
#include "tools/script/InputCommands.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"

namespace pelto::Gunnery {
namespace {

constexpr int ShootingFinger = 0;
// Lets a frame that misses the wanted time by a rounding error still count as reaching it.
constexpr float TimeTolerance = 1e-4f;  ///< Seconds.
constexpr float SwipeSeconds = 0.1f;
constexpr float DustSeconds = 3;    ///< The longest that a player watches a castle sway.
constexpr float SecondTapLead = 9;  ///< Units short of the target.
constexpr float Nowhere = -1000;
/// From this slope down, a later release throws lower at every castle.
constexpr float SteepestDirectThrow = 0.75f;

bool IsAiming() {
    return Engine::weaponManager->CurrentWeapon()->IsAiming();
}

/// Nothing is left to watch of the last shot, and the controls are the player's.
bool IsPlayersTurn() {
    const TouchController& touch = *Engine::touchController;
    return touch.AcceptsTaps() && touch.CanFire() && !touch.IsWaitingFor2ndTap() && !Engine::camera->Locked() &&
           !Engine::camera->IsFollowingTarget() && !IsAiming() &&
           !Engine::gameController->levelResultLogic()->CheckingSteadySceneActive();
}

// A negative index means that the target belongs to no goal. Goals of the type DontCrushById are
// left out, because hitting their blocks would work against them.
bool IsWanted(const GoalTarget& target) {
    if (target.levelGoal < 0) {
        return false;
    }
    const LevelGoals::LevelGoal& goal = Engine::levelGoals->Goals()[target.levelGoal];
    return goal.goal.required && !goal.completed && goal.goal.type != DataLevelGoal::Type::DontCrushById;
}

/// With no target left, only score or wreckage can be wanted: the middle of the standing blocks gives most.
Vec3 NextTarget() {
    if (const std::vector<Vec3> targets = Targets(); !targets.empty()) {
        return targets.front();
    }
    const auto blocks = CurrentSublevel()->Object().FindAll<CastleBlock>();
    // The castle's own position counts as one more block, hence the + 1 below. With blocks at x 10
    // and 20 and the castle at 30, the aim is at 60 / 3 = 20; with no blocks it is the castle's
    // position, and nothing is divided by zero.
    Vec3 sum = CurrentSublevel()->Position();
    for (const CastleBlock* block : blocks) {
        sum += block->Position();
    }
    return sum / static_cast<float>(blocks.size() + 1);
}

// The first tap starts the swing. The second press is held while each frame's throw is examined,
// and lifting the finger lets go.
void ShootAt(ScriptRunner& runner, const Vec3& target) {
    Tap(runner, OpenSky());
    Input::Press(ShootingFinger, OpenSky());
    runner.Step();
    runner.WaitUntil([&] {
        // A throw that goes backwards has the height Nowhere, which would pass the height test
        // below, so the test for a forward velocity has to come with it. At 40 units per second
        // forward, the upward speed must be under 30. The wait also ends when the weapon stops
        // aiming by itself.
        const Throw now = CurrentThrow();
        const bool direct =
            now.position.y > 15 && now.velocity.x > 0 && now.velocity.y < now.velocity.x * SteepestDirectThrow;
        return !IsAiming() || (direct && now.HeightAt(target.x) <= target.y + 1);
    });
    // Read before the finger lifts, while the sling still shows the throw being released. From x 0
    // at 30 units per second, a target at 69 gives (69 - 9) / 30 = 2 seconds.
    const float flightSeconds = CurrentThrow().SecondsTo(target.x - SecondTapLead);
    Input::Lift(ShootingFinger);
    runner.Step();
    // Only a shot that now waits for a second tap gets one.
    if (Engine::touchController->IsWaitingFor2ndTap()) {
        TapAt(runner, Clock::Now() + flightSeconds);
    }
}

}  // namespace

// Horizontal speed is taken as constant. The result is negative for a point already passed and 0
// for a throw that does not go forward; HeightAt turns both into Nowhere.
float Throw::SecondsTo(float x) const {
    return velocity.x > 0 ? (x - position.x) / velocity.x : 0;
}

// This is y + v * t + g * t * t / 2 with one t factored out. From (0, 10) with velocity (20, 10)
// and a gravity of -10, x 20 is reached after 1 second at a height of 10 + (10 - 5) * 1 = 15.
float Throw::HeightAt(float x) const {
    const float seconds = SecondsTo(x);
    return seconds > 0 ? position.y + (velocity.y + Physics::Gravity().y * seconds / 2) * seconds : Nowhere;
}

Vec2 OpenSky(float across) {
    return Vec2(across, 0.55f) * Screen::Size();
}

bool IsDecided() {
    return Engine::GameCompleted() || Engine::levelGoals->RequiredCompleted();
}

Throw CurrentThrow() {
    const RigidBody& sling = *Engine::weaponManager->CurrentWeapon()->Get<WeaponTrebuchet>()->projectile;
    return {sling.Position(), sling.Velocity()};
}

std::vector<Vec3> Targets() {
    std::vector<Vec3> targets;
    for (const CastleBlock* block : CurrentSublevel()->Object().FindAll<CastleBlock>()) {
        const GoalTarget* goal = block->Get<GoalTarget>();
        if (!block->HasBeenDestroyed() && (block->Get<Character>() || (goal && IsWanted(*goal)))) {
            targets.push_back(block->Position());
        }
    }
    // Throws go towards larger x, so the smallest x is the nearest. Equal ones keep the order in
    // which they were found.
    std::ranges::stable_sort(targets, {}, [](const Vec3& target) { return target.x; });
    return targets;
}

std::vector<CardType> PlainAmmunition() {
    std::vector<CardType> kinds;
    for (const Ammo::Slot& slot : Engine::Level()->Ammo().Slots()) {
        if (std::ranges::count(Engine::GameInfo().cards.GetBoostTypes(), slot->type) == 0) {
            kinds.push_back(slot->type);
        }
    }
    return kinds;
}

bool ReachLauncher(ScriptRunner& runner) {
    // The limit follows the real clock, because the game clock can be slowed or stopped by its
    // time scale.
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
            // One short swipe to the right, after which the camera is looked at again. It is
            // repeated until the camera has reached the weapon or time runs out.
            Drag(runner, OpenSky(0.4f), OpenSky(0.6f), SwipeSeconds);
            runner.Step();
        }
    }
    throw ScriptFailure(Engine::gameController ? "the launcher takes no taps" : "there is no battle");
}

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

void Load(ScriptRunner& runner, CardType kind) {
    if (!ReachLauncher(runner)) {
        return;
    }
    const Ammo& ammo = Engine::Level()->Ammo();
    // Does nothing if the level has no slot of that kind or the slot is already selected.
    if (!ammo.GetSlot(kind) || ammo.SelectedAmmo() == ammo.GetSlot(kind)) {
        return;
    }
    const auto isRowStill = [] { return !AmmoPanel::Current()->IsTweening(); };
    // The row must stand still before the press, which taps the pixel where the control is at that
    // moment, and again afterwards so that the next touch meets a finished row.
    runner.WaitUntil(isRowStill);
    runner.Execute(Concat("press Ammo", CardTypeName(kind)));
    runner.WaitUntil(isRowStill);
}

void Settle(ScriptRunner& runner) {
    if (!Engine::gameController) {
        throw ScriptFailure("there is no battle");
    }
    const auto isOver = [] { return IsDecided() || IsPlayersTurn(); };
    runner.WaitUntil(isOver);
    // A castle may sway for longer than this, so running out of time here is no failure. The last
    // wait is needed because the turn may have been taken away again in the meantime.
    runner.WaitUntil([] { return IsDecided() || Engine::IsCurrentSceneStable(); }, DustSeconds);
    runner.WaitUntil(isOver);
}

void Finish(ScriptRunner& runner, Boosts boosts) {
    while (ReachLauncher(runner) && (boosts == Boosts::Spend || !PlainAmmunition().empty())) {
        // Either a higher shot count or a move to another castle proves that the round achieved
        // something. Without this check a launcher that ignores the touches would keep the loop
        // going forever.
        const int shots = Engine::Level()->Stats().nshots;
        const int castle = Engine::sublevelManager->CurrentSublevelIndex();
        if (boosts == Boosts::Keep) {
            Load(runner, PlainAmmunition().front());
        }
        // Asked again because loading plays frames too, in which the level can be decided.
        if (ReachLauncher(runner)) {
            ShootAt(runner, NextTarget());
            Settle(runner);
        }
        if (!IsDecided() && shots == Engine::Level()->Stats().nshots &&
            castle == Engine::sublevelManager->CurrentSublevelIndex()) {
            throw ScriptFailure("the launcher does not fire");
        }
    }
}

}  // namespace pelto::Gunnery
