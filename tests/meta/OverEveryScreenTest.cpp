#include "platform/render/Graphics.h"
#include "platform/render/gl/FrameRenderer.h"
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
    // Without shadows, and with them: the characters' shadows move in every frame, and where that covers much of the
    // screen the frame is drawn afresh. The shop's wall is a backdrop, so all under it is laid from a picture, and what
    // lies over it may be too, which may round a colour a level apart.
    for (const char* screen :
         {"wait 0.1", "skip-tutorials\nscene LS", "level Level_2", "scene LS\nwait 3\npress Shop"}) {
        const bool shop = std::string_view(screen).ends_with("Shop");
        Play(Concat(screen, "\nwait 3"));
        for (const int quality : {0, 1}) {
            Play(Concat("quality ", quality));
            for (int frame = 0; frame < 3; ++frame) {
                Play("wait 0.02");
                Graphics::Capture();
            }
            Play("wait 0.02");
            const Bitmap kept = Graphics::Capture();
            const Graphics::Statistics drawn = Graphics::LastFrame();
            Graphics::KeepStillPictures(false);
            const Bitmap fresh = Graphics::Capture();
            Graphics::KeepStillPictures(true);
            if (quality == 0 && !shop) {
                EXPECT_GT(drawn.keptPixels, 0) << screen << ": the picture was drawn from";
            }
            EXPECT_EQ(drawn.keptBackdrop, shop) << screen;
            size_t differ = 0;
            for (size_t i = 0; i < kept.pixels.size(); ++i) {
                const glm::ivec4 difference = glm::abs(glm::ivec4(kept.pixels[i]) - glm::ivec4(fresh.pixels[i]));
                differ += std::max({difference.r, difference.g, difference.b}) > (shop ? 1 : 0);
            }
            EXPECT_EQ(differ, 0u) << screen << " at quality " << quality;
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

// The window keeps what it was shown, so a popup that has settled costs it next to nothing; whenever a frame is not
// drawn, what would have been drawn is what the window shows.
TEST_F(OverEveryScreenTest, ASettledPopupIsNotDrawnToTheWindowAgain) {
    constexpr int Frames = 30;
    for (const auto& [screen, open] :
         {std::pair{"skip-tutorials\nscene LS", "press Options"}, std::pair{"level Level_2", "press Pause"}}) {
        Play(Concat(screen, "\nwait 3\n", open, "\nwait 6"));
        Graphics::Capture();
        Bitmap shown;
        int again = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            runner.Step();
            const bool drawn = FrameRenderer::Instance().DrawToWindow();
            const Bitmap picture = Graphics::Capture();
            if (drawn) {
                shown = picture;
                continue;
            }
            ++again;
            EXPECT_TRUE(picture.pixels == shown.pixels) << open << ", frame " << frame;
        }
        EXPECT_GE(again, Frames - 3) << open;
    }
}

}  // namespace
}  // namespace pelto
