#include "platform/render/Graphics.h"
#include "platform/render/PictureDifference.h"
#include "tests/support/BattleTest.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

constexpr const char* Notice = "expect-text SaveNotice/Dialog/Panel/Ribbon Not Saved";

/// What every screen carries over its own interface.
class OverEveryScreenTest : public BattleTest {
protected:
    /// Shows the save notice over a screen and presses back. What stays as it was shows that the key went to the
    /// notice.
    void BackPutsTheNoticeAway(const std::string& screen, const std::string& stays) {
        Play(screen + "\nwait 1");
        const fs::path folder = runner.Settings().data;
        const fs::path away = folder.string() + ".away";
        fs::rename(folder, away);
        std::ofstream(folder) << "not a folder";
        {
            const Log::Capture log;
            Play(Concat("give coins 10\nwait 0.2\n", Notice, "\nback\nwait 0.5"));
            EXPECT_THROW(runner.Execute(Notice), ScriptFailure) << "put away";
            Play(stays);
        }
        fs::remove(folder);
        fs::rename(away, folder);
    }
};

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

TEST_F(OverEveryScreenTest, TheBackKeyPutsTheSaveNoticeAwayInsteadOfLeavingTheMap) {
    BackPutsTheNoticeAway("skip-tutorials\npress Start\nuntil controls == Options", "expect scene == LS");
}

TEST_F(OverEveryScreenTest, TheBackKeyPutsTheSaveNoticeAwayInsteadOfStartingTheBattleOver) {
    BackPutsTheNoticeAway("skip-tutorials\nlevel Level_2\nshoot 1.5\nsettle", "expect shots == 1");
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

TEST_F(OverEveryScreenTest, EveryScreenLooksTheSameDrawnFromItsStillPicture) {
    // Over seconds in which the characters walk and their shadows move, every few frames laid from the pictures are set
    // beside the same frames drawn afresh, at every quality and its anti-aliasing, at the window's size. A frame drawn
    // afresh has the next draw its pictures anew, so the frames compared are the ones that only mend them where things
    // moved. Where moving shadows cover much of a battle, its frames are drawn afresh anyway.
    constexpr int Frames = 24;
    constexpr int Compared = 4;  ///< One in these.
    constexpr const char* Step = "wait 0.05";
    struct Screen {
        const char* name;
        const char* enter;
        bool laid;  ///< The pictures serve at every quality.
    };
    for (const auto& [name, enter, laid] :
         {Screen{"the title", "wait 3", true}, Screen{"the map", "skip-tutorials\nscene LS\nwait 3", true},
          Screen{"a battle", "level Level_2\nwait 3", false},
          Screen{"a battle after a shot", "shoot 1.5\nwait 1", false},
          Screen{"the shop", "scene LS\nwait 3\npress Shop\nwait 3", true}}) {
        Play(enter);
        for (const int quality : {0, 1, 2, 3}) {
            Play(Concat("quality ", quality));
            int laidFrames = 0;
            for (int frame = 1; frame <= Frames; ++frame) {
                Play(Step);
                const Bitmap kept = Graphics::Capture();
                if (frame % Compared != 0) {
                    continue;
                }
                const Graphics::Statistics drawn = Graphics::LastFrame();
                laidFrames += drawn.keptPixels > 0 || drawn.keptBackdrop;
                Graphics::KeepStillPictures(false);
                const Bitmap fresh = Graphics::Capture();
                Graphics::KeepStillPictures(true);
                const PictureDifference difference = PictureDifference::Between(kept, fresh, drawn.keptBackdrop);
                EXPECT_FALSE(difference.IsFault())
                    << name << " at quality " << quality << ", frame " << frame << ": " << difference.pixels
                    << " pixels differ, " << difference.patched << " in patches, by up to " << difference.largest;
            }
            if (laid) {
                EXPECT_GT(laidFrames, 0) << name << " at quality " << quality << " was laid from its pictures";
            }
        }
    }
}

// Once a popup has settled, what lies under its backdrop is laid from a picture, and once it has gone the screen is
// drawn as ever.
TEST_F(OverEveryScreenTest, UnderAPopupThatHasSettledTheScreenIsLaidFromAPicture) {
    for (const auto& [screen, open, close] : {std::tuple{"skip-tutorials\nscene LS", "press Options", "press Close"},
                                              std::tuple{"level Level_2", "press Pause", "press Resume"}}) {
        Play(Concat(screen, "\nwait 3\n", open, "\nwait 1"));
        for (int frame = 0; frame < 3; ++frame) {
            Play("wait 0.02");
            Graphics::Capture();
        }
        EXPECT_TRUE(Graphics::LastFrame().keptBackdrop) << open;
        Play(Concat(close, "\nwait 1"));
        const Bitmap kept = Graphics::Capture();
        EXPECT_FALSE(Graphics::LastFrame().keptBackdrop) << close;
        Graphics::KeepStillPictures(false);
        const Bitmap fresh = Graphics::Capture();
        Graphics::KeepStillPictures(true);
        EXPECT_TRUE(kept.pixels == fresh.pixels) << close;
    }
}

}  // namespace
}  // namespace pelto
