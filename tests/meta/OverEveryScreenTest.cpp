#include "tests/support/BattleTest.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

/// What every screen carries over its own interface.
using OverEveryScreenTest = BattleTest;

constexpr const char* Notice = "expect-text SaveNotice/Dialog/Panel/Ribbon Not Saved";

TEST_F(OverEveryScreenTest, ASaveThatCannotBeWrittenIsToldOnceAndTriedAgainUntilItIs) {
    Play("skip-tutorials\npress Start\nuntil controls == Options\nwait 1");
    const fs::path folder = runner.Settings().data;
    const fs::path away = folder.string() + ".away";
    fs::rename(folder, away);
    std::ofstream(folder) << "not a folder";
    {
        const Log::Capture log;
        Play("give coins 10\nwait 0.2");
        Play(Notice);
        Play("press SaveNotice/Dialog/Panel/Content/OK\ngive coins 10\nwait 0.2");
        EXPECT_THROW(runner.Execute(Notice), ScriptFailure) << "it was told once";
        EXPECT_TRUE(log.Contains("Could not save"));
    }

    fs::remove(folder);
    fs::rename(away, folder);
    Play("give coins 10\nrestart\nexpect coins == 30");
}

TEST_F(OverEveryScreenTest, TheFrameRateGoesTheMomentItIsSwitchedOff) {
    constexpr const char* Shown = "expect-text FrameRate/Counter 60 FPS";
    Play(
        "skip-tutorials\npress Start\nuntil controls == Options\npress Options\npress Graphics\npress ShowFPS\nwait 1");
    Play(Shown);
    Play("press ShowFPS");
    EXPECT_THROW(runner.Execute(Shown), ScriptFailure);
    Play("wait 1");
    EXPECT_THROW(runner.Execute(Shown), ScriptFailure);
}

}  // namespace
}  // namespace pelto
