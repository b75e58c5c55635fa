/*
 * Turns the events of a battle into changes of its state and interface. `Register` ties each event
 * to a handler; the handlers update the counts first and then inform the result logic, the goals,
 * the play window, the camera or the recorder. They reach all of these through `Engine`, mostly
 * without null checks, so the scene's managers must be registered there before events arrive. A
 * start with a boost spans several calls: touch is off from `OnGameStarted` until
 * `BoostSpawnCompleted`.
 */
#include "battle/flow/GameEventManager.h"

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/flow/LevelStartType.h"
#include "battle/goals/LevelGoals.h"
#include "battle/recordings/TimelineRecorder.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/widgets/SlidingPanel.h"
#include "castle/blocks/FragileBoostBox.h"
#include "castle/ground/SceneVelocity.h"
#include "castle/modifiers/GoalTarget.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/base/Random.h"
#include "platform/ui/Label.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/BoostSpawner.h"
#include "weapons/guides/ProjectilePathDrawer.h"

namespace pelto {
namespace {

// Valid only while a controller with a result logic is registered.
LevelResultLogic& ResultLogic() {
    return *Engine::gameController->levelResultLogic();
}

void ShowShot(PlayWindowUI& window, int shots) {
    window.shots_text->SetText(Concat("<size=28>Shots:</size> ", shots));
    window.ammoPanel->UpdateSelectedAmmo();
    // The wide view is for a shot that the camera follows. For others the panels stay where they
    // are.
    if (Engine::camera->IsFollowingTarget()) {
        window.CinemaView(true);
        window.shotsPanel->SlideDown();
    }
    if (Engine::touchController->IsWaitingFor2ndTap()) {
        window.Enable2ndTapMsg();
    }
}

}  // namespace

void GameEventManager::Describe(Fields& fields) {
    fields("tweenToWeaponDelay", tweenToWeaponDelay);
    fields("boost_spawn_delay", boost_spawn_delay);
    fields("scene_velocity_laugh_threshold", scene_velocity_laugh_threshold);
}

void GameEventManager::Register() {
    using Self = GameEventManager;
    // Makes a repeated call harmless: with two sets of listeners, each kill or point would count
    // twice.
    Unregister();
    _eventManager.addListener<Events::StartGame>(this, &Self::OnGameStarted);
    _eventManager.addListener<Events::UnitKilled>(this, &Self::OnUnitKilled);
    _eventManager.addListener<Events::ScoreReceived>(this, &Self::OnScoreReceived);
    _eventManager.addListener<Events::ProjectileSent>(this, &Self::OnProjectileSent);
    _eventManager.addListener<Events::AimingStarted>(this, &Self::OnAimingStarted);
    _eventManager.addListener<Events::StoppedFollowingProjectile>(this, &Self::OnStoppedFollowingProjectile);
    _eventManager.addListener<Events::DirectHit>(this, &Self::OnDirectHit);
    _eventManager.addListener<Events::UIEvent>(this, &Self::OnUIEvent);
    _eventManager.addListener<Events::GoalsCompleted>(this, &Self::OnGoalsCompleted);
    _eventManager.addListener<Events::GoalsFailed>(this, &Self::OnGoalsFailed);
    _eventManager.addListener<Events::LevelBuildUpCompleted>(this, &Self::OnLevelBuildUpCompleted);
    _max_inactivity_time = FirstHintSeconds;
    // The back key that restarted the level may still be down.
    _back_key.Hold();
}

void GameEventManager::OnGameStarted(LevelStartType type) {
    const bool withBoost = type == LevelStartType::StartWithBoost;
    Engine::gameController->ResumeGame();
    Engine::gameUIController->GameStarted();
    PlayWindow().boost_spawning = withBoost;
    // `InitCurrentSublevel` left the first castle hidden; this is where it appears.
    CurrentSublevel()->Object().SetActive(true);
    CurrentSublevel()->Initialize(false);
    AnalyticsManager::ReportLevelStart(withBoost);
    if (withBoost) {
        Tween::After(*this, boost_spawn_delay, [this] { SpawnBoostBox(); });
        PlayWindow().ammoPanel->WaitForBoost();
        // Has to come after `ResumeGame`, which enables touch. The player cannot fire until
        // `BoostSpawnCompleted` enables it again.
        Engine::touchController->SetDisabled(true);
    }
}

void GameEventManager::SpawnBoostBox() {
    const GameUIController& interface = *Engine::gameUIController;
    FragileBoostBox* crate = Engine::gameController->BoostSpawner()->Spawn(
        *interface.boostBoxStartPosition, {}, Engine::VideoBoost ? interface.videoBoostTemplate : Template());
    const Sublevel& sublevel = *CurrentSublevel();
    // The override needs a crate, the castle's flag and at least one allowed boost to pick from.
    // Otherwise the crate keeps its own choice.
    if (crate && sublevel.override_boost_ammo && !sublevel.allowed_boosts.empty()) {
        crate->SetSpawnOverride(Random::Pick(sublevel.allowed_boosts));
    }
    Engine::BoostTutorial = false;
}

void GameEventManager::BoostSpawnCompleted() {
    Engine::touchController->SetDisabled(false);
    ResultLogic().OnBoostSpawnCompleted();
    Engine::camera->TweenToWeapon();
}

// With 3 units killed at the first castle and 4 at the second, the counts end at 4 for the castle
// and 7 for the level. They are raised before the result logic is told, so that it judges by the
// new numbers.
void GameEventManager::OnUnitKilled() {
    Level& level = *Engine::Level();
    ++level.Stats().sublevelKilledCount;
    ++level.Stats().totalKilledCount;
    ++Engine::GameState().stats.unitsKilledRaw;
    ResultLogic().OnUnitKilled();
    // Killing everyone is not enough while a required goal is still open; the hint then stays as
    // it is.
    if (level.AllSublevelUnitsCrushed() && Engine::levelGoals->RequiredCompleted()) {
        PlayWindow().hint->SlideDown();
    }
}

void GameEventManager::OnScoreReceived(int score) {
    // Once the result is booked the score is final: the highscore and the medals were taken from it, though closing
    // words may still hold the panel back while rubble settles.
    if (Engine::LevelStatsShown() || ResultLogic().Result() != BattleResult::None) {
        return;
    }
    // The bar is given no value of its own, so the total has to be raised before it is told to
    // update.
    Engine::Level()->Stats().score += score;
    PlayWindow().scoreBar->UpdateScore();
    if (TimelineRecorder* recorder = TimelineRecorder::Active()) {
        // The recorder gets the points just won, not the total.
        recorder->RecordScore(score);
    }
}

void GameEventManager::OnProjectileSent() {
    Level& level = *Engine::Level();
    ++level.Stats().nshots;
    ++Engine::GameState().stats.projectilesSent;
    // The ammunition is taken before the panel is refreshed and the result logic told, so that
    // both work with what is left after this shot.
    level.Ammo().PopSelectedAmmo();
    ShowShot(PlayWindow(), level.Stats().nshots);
    ResultLogic().OnProjectileSent();
}

void GameEventManager::OnAimingStarted() {
    PlayWindow().CinemaView(true);
}

void GameEventManager::OnStoppedFollowingProjectile() {
    PlayWindow().CinemaView(false);
}

// Not tied to an event in `Register`; it is called directly. It closes the wide view that
// `OnAimingStarted` opened.
void GameEventManager::AimingCancelled() {
    TimelineRecorder::Note(TimelineEventType::AimingCancelled);
    PlayWindow().CinemaView(false);
}

void GameEventManager::OnDirectHit(const CastleBlock* block) {
    _wait_to_laugh = true;
    // The blocks have yet to report that they move, and until they do the castle would pass for calm.
    Engine::sceneVelocity->Reset();
    // The hit may come without a block, and a block need not be a goal. The goals hear only of
    // blocks that carry a `GoalTarget`.
    if (GoalTarget* target = block ? block->Get<GoalTarget>() : nullptr) {
        Engine::levelGoals->TargetDirectHit(*target);
    }
}

void GameEventManager::OnUIEvent(UIEvent event) {
    const auto [code, seconds] = event;
    if (code == UIEvent::EventCode::StartBombTimer) {
        PlayWindow().StartBombobotTimer(seconds);
        return;
    }
    // Any code other than `StartBombTimer` ends the countdown and lets go of a followed target. A
    // new code that should do neither needs its own branch above.
    PlayWindow().StopBombobotTimer();
    if (Engine::camera->IsFollowingTarget()) {
        Engine::camera->SetFollowTarget(nullptr);
    }
}

void GameEventManager::OnGoalsCompleted() {
    // The result logic learns of the goals before the camera is moved.
    ResultLogic().OnRequiredGoalsCompleted();
    SafeTweenToCastle();
}

void GameEventManager::OnGoalsFailed() {
    ResultLogic().OnRequiredGoalsFailed();
}

void GameEventManager::OnLevelBuildUpCompleted() {
    Tween::After(*this, tweenToWeaponDelay, [] {
        // Checked when the delay is over, not when it begins, so a castle finished or a view
        // scrolled in the meantime leaves the hint alone.
        if (!Engine::SublevelCompleted() && !Engine::touchController->ScrollHappened()) {
            PlayWindow().hint->SlideDown();
        }
    });
}

void GameEventManager::OnSublevelCompleted() {
    // The drawn path belongs to the castle just finished and is removed before the next one.
    Engine::camera->PathDrawer()->Clear();
    PlayWindow().hint->SlideDown();
}

// A camera that is following a target is left alone, so that the shot can be watched to its end.
void GameEventManager::SafeTweenToCastle() {
    if (!Engine::camera->IsFollowingTarget()) {
        Engine::camera->TweenToCastle();
    }
}

}  // namespace pelto
