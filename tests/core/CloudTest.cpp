/*
 * Plays several installs of the game against one cloud folder and checks what travels between
 * them. Start switches to an install's own local save and synchronises it, Win records progress
 * there, and Progress turns the levels into text that can be compared. Moving from one install to
 * another carries nothing but what went through the cloud, so the order of the starts decides who
 * has seen what.
 */
#include <fstream>

#include "core/saves/CloudManager.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

class CloudTest : public GameTest {
protected:
    // The cloud folder is set before any install starts and does not depend on the install's name,
    // which is what lets them all share it.
    CloudTest() { Settings::Current().cloud_folder = Folder() / "cloud"; }

    /// Starts that install as the title screen does, and says whether its synchronisation completed.
    bool Start(const std::string& install) {
        Restart(install);
        Engine::Initialize();
        // Cleared before synchronising, so that a completion from an earlier start cannot pass for
        // this one.
        _completed = false;
        CloudManager::Synchronize({Owner::Process(), [this] { _completed = true; }});
        Run();
        return _completed;
    }

    static void Win(int number, const std::string& name, int score, int medal) {
        DataGameStateLevels& progress = Player().Levels;
        DataStateLevel* level = progress.Find(number, name);
        level = level ? level : &progress.AddLevelState({.number = number, .name = name});
        level->highscore = score;
        level->earnedMedals.push_back({medal, true});
        // The index only rises: the tablet below wins level 1 and then level 0, and stays at 1.
        progress.maxCompletedLevelIndex = std::max(progress.maxCompletedLevelIndex, number);
        progress.SetDirty();
        progress.Synchronize();
    }

    /// Each level's name, highscore and medals, whatever the order of the lists.
    static std::set<std::string> Progress() {
        std::set<std::string> lines;
        for (const DataStateLevel& level : Player().Levels.levels) {
            // The two digits stand for goals 0 and 1, so "C 300 10" means a highscore of 300 with
            // the first medal and without the second.
            lines.insert(
                Concat(level.name, " ", level.highscore, " ", level.IsGoalCompleted(0), level.IsGoalCompleted(1)));
        }
        return lines;
    }

    Log::Capture log;

private:
    bool _completed = false;
};

TEST_F(CloudTest, InstallsThatOpenedLevelsInDifferentOrdersEndTheSame) {
    Settings::Current().offline = true;
    // Offline, the synchronisation does not complete, and the tablet's wins stay with it until its
    // next start.
    EXPECT_FALSE(Start("tablet"));
    Win(-1, "Bonus", 70, 0);
    Win(1, "B", 900, 1);
    Win(0, "A", 100, 1);
    Settings::Current().offline = false;

    ASSERT_TRUE(Start("phone"));
    Win(0, "A", 500, 0);
    Win(1, "B", 200, 0);
    // Bonus and Secret both carry the number -1, so a merge by number alone would fold them into
    // one level.
    Win(-1, "Secret", 30, 1);
    Win(2, "C", 300, 0);

    for (const char* install : {"tablet", "phone"}) {
        ASSERT_TRUE(Start(install));
        // Reads the install's save again, which shows that the merged progress was stored and not
        // just held in memory.
        Restart(install);
        // The better score and the medals of both sides survive: A had 100 with medal 1 on the
        // tablet and 500 with medal 0 on the phone, which gives 500 with both.
        EXPECT_EQ(Progress(),
                  (std::set<std::string>{"A 500 11", "B 900 11", "C 300 10", "Bonus 70 10", "Secret 30 01"}));
        EXPECT_EQ(Player().Levels.levels.size(), 5u);
        EXPECT_EQ(Player().Levels.maxCompletedLevelIndex, 2);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(CloudTest, TutorialsTravelButSettingsAndCurrenciesDoNot) {
    Start("phone");
    // The first two flags must reach the tablet; soundOff is a choice made for one device and must
    // stay behind, as must the gems.
    Player().ui.tutorialShownHook = Player().ui.boosts_chest_given = Player().ui.soundOff = true;
    Player().gems = 50;
    Player().ui.SetDirty();
    Player().SetDirty();
    Player().Synchronize();

    Start("tablet");
    Restart("tablet");

    EXPECT_TRUE(Player().ui.tutorialShownHook);
    EXPECT_TRUE(Player().ui.boosts_chest_given);
    EXPECT_FALSE(Player().ui.soundOff);
    EXPECT_EQ(Player().gems, 0);
}

TEST_F(CloudTest, DamagedCloudTextChangesNothingLocally) {
    Start("phone");
    Win(0, "A", 500, 0);
    const std::string before = Player().Levels.ToJson();
    // The samples are a text cut short, a wrong outermost type, a number given as text and a key
    // listed twice. An index of 9 would show up locally if a text were applied in part before its
    // error was found.
    for (const char* damage :
         {R"({"maxCompletedLevelIndex":9,"lev)", "[]", R"({"maxCompletedLevelIndex":9,"levels":[{"number":"x"}]})",
          R"({"maxCompletedLevelIndex":9,"levels":[{"number":0,"highscore":900,"highscore":0}]})"}) {
        std::ofstream(Folder() / "cloud/pelto_levels.json") << damage;
        // The start still reports completion, so a damaged cloud does not hold up the title
        // screen.
        EXPECT_TRUE(Start("phone"));
        EXPECT_EQ(Player().Levels.ToJson(), before) << damage;
    }
}

TEST_F(CloudTest, WithCloudSavingOffNothingIsSentOrMerged) {
    Start("phone");
    Win(0, "A", 500, 0);
    // Restarts without synchronising, so that cloud saving is already off when the tablet first
    // reaches for the cloud.
    Restart("tablet");
    Player().ui.icloud_off = true;
    Player().ui.SetDirty();
    Player().Synchronize();

    EXPECT_TRUE(Start("tablet"));
    Win(1, "B", 200, 0);
    CloudManager::SyncOverwrite();

    EXPECT_EQ(Progress(), std::set<std::string>{"B 200 10"});
    // A third install sees what the cloud really holds: the phone's level, and nothing of the
    // tablet's win or its explicit overwrite.
    Start("laptop");
    EXPECT_EQ(Progress(), std::set<std::string>{"A 500 10"});
}

}  // namespace

}  // namespace pelto
