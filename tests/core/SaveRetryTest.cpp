#include "core/data/state/DataGameState.h"
#include "platform/data/Resource.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Preferences.h"
#include "tests/support/BattleTest.h"
#include "tests/support/FullDisk.h"
#include "tools/script/InputCommands.h"

namespace pelto {
namespace {

/// A win that could not be saved, as the next start finds it once the disk has room again.
class SaveRetryTest : public BattleTest {
protected:
    /// Plays the tutorial level of boosts to its victory, as the level's proof does.
    void WinOnAFullDisk() {
        const std::string win =
            Resources::ReadFile(runner.Settings().scriptFolder / "scripts/campaign/Boost_tut.play").value_or("");
        const FullDisk full;
        Play(win + "\nwait 2");
        _coins = Engine::GameState().coins;
        ASSERT_GT(_coins, 0);
        ASSERT_TRUE(Preferences::IsFailing());
    }

    /// As the next start reads it: `restart` drops the game at once, as a crash would, and opens its folder again.
    void ExpectTheWinSaved() {
        Play("restart\nexpect coins == " + std::to_string(_coins));
        const DataStateLevel* won = Engine::GameState().Levels.GetItemByName("Boost_tut");
        ASSERT_TRUE(won);
        EXPECT_EQ(won->winCount, 1);
    }

    /// As the game does once it is asked to quit, and then as the player starting it again.
    void LeaveAndComeBack() {
        ASSERT_TRUE(Preferences::IsFailing()) << "not tried again on its own yet";
        ASSERT_TRUE(ReopenIfQuit(runner));
    }

    const Log::Capture log;

private:
    int _coins = 0;
};

TEST_F(SaveRetryTest, AWinThatCouldNotBeSavedIsSavedSoonAfterTheDiskHasRoom) {
    WinOnAFullDisk();
    Play("wait 6");
    EXPECT_FALSE(Preferences::IsFailing());
    EXPECT_TRUE(log.Contains("Saved again"));
    ExpectTheWinSaved();
}

// The window's close button and a SIGTERM both reach the game as a request to quit, as moving it to the background
// does.
TEST_F(SaveRetryTest, ClosingTheGameSavesAWinThatCouldNotBeSaved) {
    WinOnAFullDisk();
    Runtime::RequestQuit();
    LeaveAndComeBack();
    ExpectTheWinSaved();
}

TEST_F(SaveRetryTest, LeavingFromTheTitleSavesAWinThatCouldNotBeSaved) {
    WinOnAFullDisk();
    {
        const FullDisk full;
        Play("scene WelcomeScreen\nwait 0.5\nback\nexpect-text Leave Leaving?");
    }
    Play("press OK\nexpect quit == true");
    LeaveAndComeBack();
    ExpectTheWinSaved();
}

}  // namespace
}  // namespace pelto
