/*
 * Plays the guided lessons with scripted taps and checks that they can be finished, left or
 * spoiled without keeping the controls, the coins or the time scale. Custom castles are entered
 * under a campaign level's name, so that level's lesson runs over a layout made for the test.
 * TapWhenAsked answers one prompt and ScriptedShot the two of a shot, while flags in the game
 * state tell which lessons count as seen.
 */
#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoButton.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/tutorials/LevelSuperShotTutorialController.h"
#include "battle_ui/tutorials/LevelTutorialController.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/data/state/DataGameState.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "tests/support/BattleTest.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

// Waiting for the prompt first matters, since lessons ignore a tap that comes too early.
const std::string TapWhenAsked = "until tutorial == tap 30\ntap 0.5 0.5\n";
// One tap starts the aiming and the next lets go, so exactly one shot must have been counted.
const std::string ScriptedShot = TapWhenAsked + TapWhenAsked + "expect shots == 1\n";
const std::string Rules = "ammo Stone 4\ngoal defenders required\n";
const std::string Target = "  Defender" + Giant;

/// The pixels that a mesh's box covers, through its middle, as a box's near face would look bigger than the mesh.
Rect OnScreen(const MeshRenderer& mesh) {
    const Camera& camera = *Engine::camera->CastleCamera()->Camera();
    const Bounds box = mesh.WorldBounds();
    const float depth = box.Center().z;
    const Vec2 min = camera.WorldToScreen({box.min.x, box.min.y, depth});
    const Vec2 max = camera.WorldToScreen({box.max.x, box.max.y, depth});
    // Sorts the corners, since Overlap needs min below max whichever way the pixel rows run.
    return {glm::min(min, max), glm::max(min, max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Whether an element, or any part of it that is shown, lies over those pixels.
bool Covers(const SceneObject& element, const Rect& pixels) {
    return std::ranges::any_of(element.FindAll<UiRect>(),
                               [&](const UiRect* part) { return Overlap(part->ScreenRect(), pixels); });
}

class TutorialsTest : public BattleTest {
protected:
    // A reference to the live state, so a test can also set a flag before entering a level.
    static DataStateUI& Seen() { return Engine::GameState().ui; }
    // A lesson can hold the player back by touch, window, pause button or time scale, and one of
    // them left over is enough to fail.
    static bool HasControls() {
        return !Engine::touchController->Disabled() && PlayWindow().Object().IsActive() &&
               PlayWindow().pauseButton->Alpha() == 1 && Clock::TimeScale() == 1;
    }
    static bool CoinsFly() { return !Engine::gameUIController->coinSpawner->spawnDisabled; }
};

TEST_F(TutorialsTest, ScriptedShotsOfTheCampaignClearTheFirstCastleWheneverThePlayerTaps) {
    for (const std::string name : {"Level_1", "Boost_tut"}) {
        // Small delays before the tap shift it by a few frames, and the shot has to strike home
        // all the same.
        for (const float hesitation : {0.0f, 0.02f, 0.05f, 0.07f}) {
            SCOPED_TRACE(Concat(name, " ", hesitation));
            Engine::StartWithBoost = name == "Boost_tut";
            Play(Concat("level ", name, "\nuntil tutorial == tap 30\nwait ", hesitation, "\n", ScriptedShot));
            Play("until sublevel == 1 20");
        }
    }
}

TEST_F(TutorialsTest, EveryWeaponLessonOfTheCampaignStrikesItsCastle) {
    for (const std::string weapon : {"Bomb", "ParachuteBomb", "IcePotion", "Drill", "Inferno", "Hook", "Rocket"}) {
        SCOPED_TRACE(weapon);
        // These two ask for a third tap after the shot has gone off.
        const bool actsOnTap = weapon == "ParachuteBomb" || weapon == "Rocket";
        Play("level " + weapon + "_tut\n" + ScriptedShot);
        if (actsOnTap) {
            Play(TapWhenAsked);
            EXPECT_TRUE(Engine::camera->IsCameraTweeningToCastle()) << "to where the shot comes down";
        }
        Play("until score >= 1000 8\nuntil tutorial == none 6");
    }
}

TEST_F(TutorialsTest, FirstPromptsIgnoreHastyTapsAndNeitherPauseNorRestartCutsIn) {
    Enter(Rules + "castle\n" + Target + "castle\n" + Target, "Level_1");
    // The tap 0.3 seconds after the view arrives comes too soon: three seconds later the first
    // prompt is still up.
    Play("until view == launcher\nwait 0.3\ntap 0.5 0.5\nwait 3\nexpect-text Bubble Tap to start aiming...");
    Engine::gameController->OnApplicationPause(true);
    EXPECT_FALSE(Engine::IsPaused());

    Play("tap 0.5 0.5");
    runner.WaitUntil(GameController::IsPaused);
    // Again a hasty tap fires nothing. Leaving in the middle of the lesson, with the game paused
    // for its prompt, must not carry the pause over to the next scene.
    Play("wait 0.5\ntap 0.5 0.5\nexpect shots == 0\nback\nuntil scene == LS 10");
    EXPECT_FALSE(GameController::IsTutorialActive());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TutorialsTest, FirstLessonLetsCoinsFlyAgainOnlyWithItsLastTap) {
    Play("level Level_1\n" + ScriptedShot + "until tutorial == tap 30");
    EXPECT_FALSE(CoinsFly()) << "during the hint to zoom out";
    Play("tap 0.5 0.5");
    EXPECT_TRUE(CoinsFly());
}

TEST_F(TutorialsTest, ShotThatGoesWrongGivesTheControlsBack) {
    for (const std::string name : {"Level_1", "Boost_tut", "ParachuteBomb_tut"}) {
        const bool weapon = name == "ParachuteBomb_tut";
        SCOPED_TRACE(name);
        Enter(Rules + Concat("castle distance=", weapon ? 72 : 60, "\n") + Bystander, name);
        Play(ScriptedShot + "wait 10");
        EXPECT_TRUE(HasControls());
        EXPECT_TRUE(CoinsFly());

        // From so far back the sling never comes to the point of release.
        Enter(Rules + "castle distance=120\n" + Target, name);
        // Only the first prompt is answered. No shot follows, so the lesson has to give up by
        // itself within the 12 seconds.
        Play(TapWhenAsked + "wait 12\nexpect shots == 0");
        EXPECT_TRUE(HasControls());
        EXPECT_TRUE(CoinsFly());
    }
}

TEST_F(TutorialsTest, WeaponLessonComesBackUntilItsLevelIsWon) {
    const std::string level = Rules + "castle distance=72\n  Defender x=-8" + Giant;
    Enter(level, "Drill_tut");
    Play(TapWhenAsked + "back\nuntil scene == LS 10");
    EXPECT_TRUE(LevelTutorialController::HasUncompletedTutorial("Drill_tut"));

    Enter(level, "Drill_tut");
    Play(ScriptedShot + "wait 4.2\nexpect-text Bubble Great Job!\nuntil result == victory 20");
    EXPECT_FALSE(LevelTutorialController::HasUncompletedTutorial("Drill_tut"));
    EXPECT_FALSE(LevelTutorialController::HasUncompletedTutorial("Score_tut"));
    Enter(level, "Drill_tut");
    Play("expect tutorial == none");
}

TEST_F(TutorialsTest, BoostLessonUnlocksTheButtonAtOnceButCountsAsSeenOnlyAfterAWin) {
    Engine::StartWithBoost = true;
    Enter(Rules + "castle distance=56.5 boosts=GiantBoulder\n" + Target + "castle bg=BlueSkyNight\n" + Target,
          "Boost_tut");
    // Four stones and one shot from the boost make five, less the one just fired.
    Play(ScriptedShot + "expect ammo == 4\nuntil tutorial == tap 30\nexpect sublevel == 1\nwait 1\npress Lights");
    Play("until tutorial == none 1\nexpect view == castle");
    EXPECT_TRUE(Seen().lights_on);
    // The lesson's two effects come apart here: the button is unlocked as soon as the lesson ends,
    // while the shown flag waits for the victory.
    EXPECT_TRUE(Seen().boostButtonUnlocked);
    EXPECT_FALSE(Seen().tutorialShownBoosts);

    Play(Hit + "until result == victory 20");
    EXPECT_TRUE(Seen().tutorialShownBoosts);
}

TEST_F(TutorialsTest, RestartedBoostLessonStartsOnlyWithABoost) {
    Seen().tutorialShownLevel1 = true;
    Enter(Rules + "castle distance=56.5 boosts=GiantBoulder\n" + Target + "castle\n" + Target, "Boost_tut");
    Engine::gameController->ReloadLevel();
    // After the restart the boost has to be chosen again. A tap at the left edge and five seconds
    // of waiting leave the lesson running without a shot, and pressing the button is what lets it
    // go on.
    Play("wait 1\ntap 0.02 0.5\nwait 5\nexpect tutorial == running\npress StartWithBoost\n" + ScriptedShot);
    Play("expect ammo == 4");
}

TEST_F(TutorialsTest, ScoreLessonWaitsForTheBannerOrForTheDialogThatSuppressedIt) {
    const std::string level = "ammo Stone 2\ngoal score 500 required\ncastle\n" + Target;
    for (const std::string dialog : {"", "  head delay=0.2\n    say \"Points!\" seconds=3\n"}) {
        Enter(level + dialog, "Score_tut");
        // At 2.6 seconds the dialog, which runs from 0.2 to about 3.2, is still speaking. The
        // early tap has neither ended the lesson nor moved the view.
        Play("wait 0.1\ntap 0.5 0.5\nwait 2.5\nexpect tutorial == running\nexpect view == castle");
        Play("until tutorial == tap 3\nwait 1\ntap 0.5 0.5\nwait 0.5\nexpect tutorial == none\nexpect view == castle");
        EXPECT_TRUE(HasControls());
    }
}

TEST_F(TutorialsTest, SuperShotLessonFillsTheBarAtTheSecondCastle) {
    Enter(Rules + "castle\n" + Target + "castle\n" + Target);
    using Lesson = LevelSuperShotTutorialController;
    // Placed by hand in a later stage, so the test needn't play the opening one. It must be there
    // before the first castle falls, as it waits for the move to the next.
    Scene::Instantiate<Lesson>(Template::Named("LevelSuperShotTutorial"), Engine::workCanvas)
        ->SetState(Lesson::State::Sublevel2_WaitingForTweenEnd);
    Play(Hit + "until sublevel == 1 15\nwait 1\nexpect tutorial == running\nuntil tutorial == tap 3");
    EXPECT_TRUE(PlayWindow().scoreBar->IsFilled());
    // Marked as shown while the lesson still waits for its tap, unlike the boost lesson, which
    // counts only after a win.
    EXPECT_TRUE(Seen().tutorialShownSuperShot);
    EXPECT_TRUE(Engine::touchController->Disabled());

    // The tap hands the controls back, so the hit that follows is the player's own.
    Play("tap 0.5 0.5\nwait 1.5\nexpect-text Cheer Try it out on that castle!\n" + Hit);
    Play("until units == 0 10\nwait 0.5\nexpect-text Cheer Great Job!\nuntil tutorial == none 5");
}

TEST_F(TutorialsTest, LessonBubbleLeavesTheLauncherAndTheAmmunitionQueueInSight) {
    struct Case {
        int width, height;
        bool clearOfLauncher;
    };
    // On 16:9 the siege master's head stands at the launcher's corner, too near for the box of a mesh to tell.
    for (const auto& [width, height, clearOfLauncher] :
         {Case{1024, 768, true}, {1152, 720, true}, {1280, 720, false}, {1600, 720, true}}) {
        SCOPED_TRACE(Concat(width, "x", height));
        Screen::SetSize(width, height);
        Play("level Drill_tut\nuntil tutorial == tap 30\nwait 0.5");
        const SceneObject& bubble = *Scene::Find<LevelTutorialController>()->textBubble;
        // The frame on its wheels, without the stakes that lie before it.
        const SceneObject& launcher = *Engine::weaponManager->CurrentWeapon()->Object().FindObject("Rig");
        // An implication: with clearOfLauncher false, as at 1280 by 720, this passes whatever the
        // bubble covers.
        EXPECT_TRUE(!clearOfLauncher || !Covers(bubble, OnScreen(*launcher.Get<MeshRenderer>())));

        // The praise comes in the same place, with the controls back.
        Play(TapWhenAsked + TapWhenAsked + "wait 4.2\nexpect-text Bubble Great Job!\nwait 0.2");
        const std::vector<AmmoButton*> queue = PlayWindow().ammoPanel->Object().FindAll<AmmoButton>();
        ASSERT_FALSE(queue.empty());
        for (const AmmoButton* button : queue) {
            const Rect place = button->Get<UiRect>()->ScreenRect();
            // While the queue is still below the screen nothing could cover it, so it has to be up
            // for the next check to mean anything.
            EXPECT_GE(place.min.y, 0) << "the queue is up";
            EXPECT_FALSE(Covers(bubble, place));
        }
    }
}

}  // namespace
}  // namespace pelto
