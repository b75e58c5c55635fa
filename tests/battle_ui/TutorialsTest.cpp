#include "battle/flow/GameController.h"
#include "battle/flow/PlayWindow.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/hud/ScoreBar.h"
#include "battle_ui/tutorials/LevelSuperShotTutorialController.h"
#include "battle_ui/tutorials/LevelTutorialController.h"
#include "core/data/state/DataGameState.h"
#include "platform/ui/Image.h"
#include "tests/support/BattleTest.h"

namespace pelto {
namespace {

const std::string TapWhenAsked = "until tutorial == tap 30\ntap 0.5 0.5\n";
const std::string ScriptedShot = TapWhenAsked + TapWhenAsked + "expect shots == 1\n";
const std::string Rules = "ammo Stone 4\ngoal defenders required\n";
const std::string Target = "  Defender" + Giant;

class TutorialsTest : public BattleTest {
protected:
    static DataStateUI& Seen() { return Engine::GameState().ui; }
    static bool HasControls() {
        return !Engine::touchController->Disabled() && PlayWindow().Object().IsActive() &&
               PlayWindow().pauseButton->Alpha() == 1 && Clock::TimeScale() == 1;
    }
};

TEST_F(TutorialsTest, ScriptedShotsOfTheCampaignClearTheFirstCastleWheneverThePlayerTaps) {
    for (const std::string name : {"Level_1", "Boost_tut"}) {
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
        const bool actsOnTap = weapon == "ParachuteBomb" || weapon == "Rocket";
        Play("level " + weapon + "_tut\n" + ScriptedShot + (actsOnTap ? TapWhenAsked : ""));
        Play("until score >= 1000 8\nuntil tutorial == none 6");
    }
}

TEST_F(TutorialsTest, FirstPromptsIgnoreHastyTapsAndNeitherPauseNorRestartCutsIn) {
    Enter(Rules + "castle\n" + Target + "castle\n" + Target, "Level_1");
    Play("until view == launcher\nwait 0.3\ntap 0.5 0.5\nwait 3\nexpect-text Bubble Tap to start aiming...");
    Engine::gameController->OnApplicationPause(true);
    EXPECT_FALSE(Engine::IsPaused());

    Play("tap 0.5 0.5");
    runner.WaitUntil(GameController::IsPaused);
    Play("wait 0.5\ntap 0.5 0.5\nexpect shots == 0\nback\nuntil scene == LS 10");
    EXPECT_FALSE(GameController::IsTutorialActive());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TutorialsTest, ShotThatGoesWrongGivesTheControlsBack) {
    for (const std::string name : {"Level_1", "Boost_tut", "ParachuteBomb_tut"}) {
        const bool weapon = name == "ParachuteBomb_tut";
        SCOPED_TRACE(name);
        Enter(Rules + Concat("castle distance=", weapon ? 72 : 60, "\n") + Bystander, name);
        Play(ScriptedShot + "wait 10");
        EXPECT_TRUE(HasControls());

        // From so far back the sling never comes to the point of release.
        Enter(Rules + "castle distance=120\n" + Target, name);
        Play(TapWhenAsked + "wait 12\nexpect shots == 0");
        EXPECT_TRUE(HasControls());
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
    Play(ScriptedShot + "expect ammo == 4\nuntil tutorial == tap 30\nexpect sublevel == 1\nwait 1\npress Lights");
    Play("until tutorial == none 1\nexpect view == castle");
    EXPECT_TRUE(Seen().lights_on);
    EXPECT_TRUE(Seen().boostButtonUnlocked);
    EXPECT_FALSE(Seen().tutorialShownBoosts);

    Play(Hit + "until result == victory 20");
    EXPECT_TRUE(Seen().tutorialShownBoosts);
}

TEST_F(TutorialsTest, RestartedBoostLessonStartsOnlyWithABoost) {
    Seen().tutorialShownLevel1 = true;
    Enter(Rules + "castle distance=56.5 boosts=GiantBoulder\n" + Target + "castle\n" + Target, "Boost_tut");
    Engine::gameController->ReloadLevel();
    Play("wait 1\ntap 0.02 0.5\nwait 5\nexpect tutorial == running\npress StartWithBoost\n" + ScriptedShot);
    Play("expect ammo == 4");
}

TEST_F(TutorialsTest, ScoreLessonWaitsForTheBannerOrForTheDialogThatSuppressedIt) {
    const std::string level = "ammo Stone 2\ngoal score 500 required\ncastle\n" + Target;
    for (const std::string dialog : {"", "  head delay=0.2\n    say \"Points!\" seconds=3\n"}) {
        Enter(level + dialog, "Score_tut");
        Play("wait 0.1\ntap 0.5 0.5\nwait 2.5\nexpect tutorial == running\nexpect view == castle");
        Play("until tutorial == tap 3\nwait 1\ntap 0.5 0.5\nwait 0.5\nexpect tutorial == none\nexpect view == castle");
        EXPECT_TRUE(HasControls());
    }
}

TEST_F(TutorialsTest, SuperShotLessonFillsTheBarAtTheSecondCastle) {
    Enter(Rules + "castle\n" + Target + "castle\n" + Target);
    using Lesson = LevelSuperShotTutorialController;
    Scene::Instantiate<Lesson>(Template::Named("LevelSuperShotTutorial"), Engine::workCanvas)
        ->SetState(Lesson::State::Sublevel2_WaitingForTweenEnd);
    Play(Hit + "until sublevel == 1 15\nwait 1\nexpect tutorial == running\nuntil tutorial == tap 3");
    EXPECT_TRUE(PlayWindow().scoreBar->IsFilled());
    EXPECT_TRUE(Seen().tutorialShownSuperShot);
    EXPECT_TRUE(Engine::touchController->Disabled());

    Play("tap 0.5 0.5\nwait 1.5\nexpect-text Cheer Try it out on that castle!\n" + Hit);
    Play("until units == 0 10\nwait 0.5\nexpect-text Cheer Great Job!\nuntil tutorial == none 5");
}

}  // namespace
}  // namespace pelto
