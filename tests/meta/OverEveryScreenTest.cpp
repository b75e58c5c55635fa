#include "core/data/state/DataGameState.h"
#include "platform/render/Graphics.h"
#include "platform/render/PictureDifference.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/FrameRenderer.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FrameRateCounter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "tests/support/BattleTest.h"
#include "tests/support/FullDisk.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

constexpr const char* Notice = "expect-text SaveNotice/Dialog/Panel/Ribbon Not Saved";

/// Something that the interface draws, in pixels, and in which of the canvases drawn one after another.
struct DrawnElement {
    const SceneObject* object;
    Rect rect;
    size_t canvas;
};

void ListDrawn(const SceneObject& object, float alpha, size_t canvas, std::vector<DrawnElement>& drawn) {
    if (const UiGroup* group = object.Get<UiGroup>(); group && group->IsEnabled()) {
        alpha *= group->alpha;
    }
    if (alpha <= 0) {
        return;
    }
    for (const Graphic* graphic : object.GetAll<Graphic>()) {
        const Label* label = dynamic_cast<const Label*>(graphic);
        if (graphic->IsEnabled() && graphic->color.a > 0 && !(label && label->PlainText().empty())) {
            drawn.push_back({&object, UiRect::ScreenRectOf(object), canvas});
            break;
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (Canvas::IsInPlace(*child)) {
            ListDrawn(*child, alpha, canvas, drawn);
        }
    }
}

/// As the canvases draw it, from the bottom up.
std::vector<DrawnElement> DrawnInterface() {
    Canvas::ArrangeAll();
    std::vector<DrawnElement> drawn;
    const std::vector<Canvas*> stack = Canvas::Stack();
    for (size_t canvas = 0; canvas < stack.size(); ++canvas) {
        if (stack[canvas]->IsEnabled() && stack[canvas]->Object().IsActive()) {
            ListDrawn(stack[canvas]->Object(), 1, canvas, drawn);
        }
    }
    return drawn;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool CoversTheScreen(const Rect& rect) {
    return rect.min.x <= 0 && rect.min.y <= 0 && rect.max.x >= Screen::Width() && rect.max.y >= Screen::Height();
}

/// What the frame-rate counter lies under, or covers other than a backdrop; empty when it is shown clear of all.
std::string WhatTheFrameRateMeets() {
    const std::vector<DrawnElement> drawn = DrawnInterface();
    const auto counter = std::ranges::find_if(
        drawn, [](const DrawnElement& element) { return element.object->Get<FrameRateCounter>(); });
    if (counter == drawn.end()) {
        return "no counter";
    }
    std::string met;
    for (const DrawnElement& element : drawn) {
        // Confetti falls over the whole of a victory, the counter's corner too, and is no panel.
        const bool confetti = element.object->Path().find("Confetti") != std::string::npos;
        if (&element == &*counter || confetti || !Overlap(element.rect, counter->rect)) {
            continue;
        }
        if (element.canvas > counter->canvas) {
            met += " under " + element.object->Path();
        } else if (!CoversTheScreen(element.rect)) {
            met += " over " + element.object->Path();
        }
    }
    return met;
}

/// Over a popup's backdrop, but for the rounding of what is blended again over a picture.
bool ShowsTheSame(const Bitmap& window, const Bitmap& frame) {
    return PictureDifference::Between(window, frame, true).pixels == 0;
}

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

TEST_F(OverEveryScreenTest, ASaveThatFailsAgainAfterItWasWrittenIsToldAgain) {
    Play("skip-tutorials\npress Start\nuntil controls == Options\nwait 1");
    const Log::Capture log;
    for (int failure = 0; failure < 2; ++failure) {
        {
            const FullDisk full;
            Play(Concat("give coins 10\nwait 0.2\n", Notice, "\npress SaveNotice/Dialog/Panel/Content/OK"));
        }
        Play("wait 6");
        EXPECT_FALSE(Preferences::IsFailing()) << "tried again, and written";
    }
}

TEST_F(OverEveryScreenTest, ASaveThatCannotBeReadAtAllIsToldWithWhereTheDamagedFileIsKept) {
    constexpr const char* Told = "expect-text SaveNotice/Dialog/Panel/Ribbon Save Not Read";
    struct Damage {
        const char* what;
        bool file, copy;    ///< Damaged; a copy that is not damaged is missing.
        bool keepsTheCopy;  ///< The file is damaged and the copy is good.
    };
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", runner.Settings().data.parent_path().c_str(), 1);
    for (const auto& [what, file, copy, keepsTheCopy] :
         {Damage{"both damaged", true, true, false}, Damage{"the file damaged, no copy", true, false, false},
          Damage{"no file, the copy damaged", false, true, false},
          Damage{"the file damaged, the copy good", true, false, true}}) {
        Play("give coins 40\nwait 0.2");
        const fs::path folder = runner.Settings().data;
        for (const auto& [name, damaged] : {std::pair("preferences.json", file), {"preferences.backup.json", copy}}) {
            if (damaged) {
                std::ofstream(folder / name) << "{\"gs_\": broken";
            } else if (!keepsTheCopy) {
                fs::remove(folder / name);
            }
        }
        const Log::Capture log;
        Play("restart\nwait 1");
        if (keepsTheCopy) {
            EXPECT_THROW(runner.Execute(Told), ScriptFailure) << what << ": nothing was lost";
            Play("expect coins >= 40");
        } else {
            const char* const name = file ? "preferences.json.damaged-1" : "preferences.backup.json.damaged-1";
            const fs::path kept = folder / name;
            Play(Told);
            // The folder as its owner writes it, short enough for the dialog.
            Play(
                Concat("expect-text SaveNotice/Dialog/Panel/Content/Message Your saved progress could not be read, so "
                       "the game starts anew. The damaged save is kept in ~/",
                       folder.filename().string(), " as ", name, "."));
            EXPECT_TRUE(fs::exists(kept)) << what;
            Play("expect coins == 0\npress SaveNotice/Dialog/Panel/Content/OK\nrestart\nwait 1");
            EXPECT_THROW(runner.Execute(Told), ScriptFailure) << what << ": told once, and the new game was saved";
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().string().find(".damaged-") != std::string::npos) {
                fs::remove(entry.path());
            }
        }
    }
    setenv("HOME", home.c_str(), 1);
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

// At 4:3 the counter lay over the corner of the level's start panel and of the rivals, the shop and the upgrades were
// drawn over it, and in a battle it lay over the high score.
TEST_F(OverEveryScreenTest, TheFrameRateShowsOnEveryScreenClearOfWhatItShows) {
    const std::vector<std::pair<const char*, const char*>> screens{
        {"title", "scene WelcomeScreen\nwait 1"},
        {"map", "skip-tutorials\nprogress 3\ngive gems 5\nscene LS\nwait 2"},
        {"level start", "press Level2\nwait 1"},
        {"rivals", "press Close\nwait 1\npress Rivals\nwait 1"},
        {"shop", "press Close\nwait 1\npress Shop\nwait 1"},
        {"upgrades", "press CloseButton\nwait 1\npress Upgrades\nwait 1"},
        {"free chest", "press CloseButton\nwait 1\npress FreeChest\nwait 1"},
        {"options", "press Close\nwait 1\npress Options\nwait 1"},
        {"battle", "level Level_2\nuntil controls == Pause\nwait 1"},
        {"pause", "press Pause\nwait 1"},
        {"start again", "press Resume\nwait 1\nback\nwait 1"},
        {"shop in a battle", "press StartWithBoost\nwait 1"},
        {"victory",
         "press CloseButton\nwait 1\nlevel-file levels/TwoGiants.castle\nshoot 1.52\nuntil sublevel == 1\nshoot 1.52\n"
         "until result == victory\nwait 2"},
        {"defeat",
         "level-file levels/TwoGiants.castle\nshoot 0.6\nshoot 0.6\nshoot 0.6\n"
         "until controls == GetAmmo\nwait 1"},
    };
    for (const char* size : {"1024x768", "1280x720", "2520x1080"}) {
        Play(Concat("resize ", size));
        Engine::GameState().ui.show_fps = true;
        for (const auto& [screen, script] : screens) {
            Play(script);
            EXPECT_EQ(WhatTheFrameRateMeets(), "") << screen << " at " << size;
        }
    }
}

/// A screen to set beside itself drawn afresh.
struct StillScreen {
    const char* name;  ///< As the test's name.
    const char* enter;
    bool laid;  ///< The pictures serve at every quality.
};

void PrintTo(const StillScreen& screen, std::ostream* out) {
    *out << screen.name;
}

/// Each screen at each quality is a case of its own, so that the cases can run side by side.
class EveryScreenFromItsStillPictureTest : public BattleTest,
                                           public testing::WithParamInterface<std::tuple<StillScreen, int>> {};

TEST_P(EveryScreenFromItsStillPictureTest, LooksTheSameAsDrawnAfresh) {
    // Over seconds in which the characters walk and their shadows move, every few frames laid from the pictures are set
    // beside the same frames drawn afresh, at the quality and its anti-aliasing, at the window's size. A frame drawn
    // afresh has the next draw its pictures anew, so the frames compared are the ones that only mend them where things
    // moved. Where moving shadows cover much of a battle, its frames are drawn afresh anyway.
    constexpr int Frames = 24;
    constexpr int Compared = 4;  ///< One in these.
    constexpr const char* Step = "wait 0.05";
    const auto& [screen, quality] = GetParam();
    Play(screen.enter);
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
            << "frame " << frame << ": " << difference.pixels << " pixels differ by up to " << difference.largest
            << ", " << difference.stale << " in lines away from edges by up to " << difference.largestStale << ", "
            << difference.patched << " in patches";
    }
    if (screen.laid) {
        EXPECT_GT(laidFrames, 0) << "laid from its pictures";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreenFromItsStillPictureTest,
    testing::Combine(testing::Values(StillScreen{"Title", "wait 3", true},
                                     StillScreen{"Map", "skip-tutorials\nscene LS\nwait 3", true},
                                     StillScreen{"MapFurtherOn", "skip-tutorials\nprogress 15\nscene LS\nwait 3", true},
                                     StillScreen{"Battle", "skip-tutorials\nlevel Level_2\nwait 3", false},
                                     StillScreen{"BattleAfterAShot",
                                                 "skip-tutorials\nlevel Level_2\nwait 3\nshoot 1.5\nwait 1", false},
                                     StillScreen{"Shop", "skip-tutorials\nscene LS\nwait 3\npress Shop\nwait 3", true}),
                     testing::Range(0, Quality::Highest + 1)),
    [](const testing::TestParamInfo<std::tuple<StillScreen, int>>& info) {
        return Concat(std::get<0>(info.param).name, "AtQuality", std::get<1>(info.param));
    });

// Once a popup has settled, what lies under its backdrop is laid from a picture, and once it has gone the screen is
// drawn as ever.
TEST_F(OverEveryScreenTest, UnderAPopupThatHasSettledTheScreenIsLaidFromAPicture) {
    for (const auto& [screen, open, close] : {std::tuple{"skip-tutorials\nscene LS", "press Options", "press Close"},
                                              std::tuple{"level Level_2", "press Pause", "press Resume"}}) {
        Play(Concat(screen, "\nwait 3\n", open, "\nwait 1"));
        // The third frame is laid from the picture that the second took; after other screens played in the same
        // process, it has been a frame later.
        for (int frame = 0; frame < 3 || (frame < 5 && !Graphics::LastFrame().keptBackdrop); ++frame) {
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

// The window keeps what it was shown, so a popup that has settled costs it next to nothing; and what the popup itself
// shows anew, as a sound button pressed on it, reaches the window. The window's own buffer is read: a frame drawn
// elsewhere to be looked at would take pictures of its own.
TEST_F(OverEveryScreenTest, ASettledPopupIsNotDrawnToTheWindowAgain) {
    constexpr int Frames = 30;
    ASSERT_TRUE(Context::EnsureHiddenWindow(Screen::Width(), Screen::Height()));
    FrameRenderer& renderer = FrameRenderer::Instance();
    // Plays on, drawing every frame to the window; the frames not drawn again.
    const auto play = [&] {
        int again = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            runner.Step();
            again += !renderer.DrawToWindow();
        }
        return again;
    };
    for (const auto& [screen, open, change] : {std::tuple{"skip-tutorials\nscene LS", "press Options", "press Sound"},
                                               std::tuple{"level Level_2", "press Pause", ""}}) {
        Play(Concat(screen, "\nwait 3\n", open, "\nwait 6"));
        EXPECT_GE(play(), Frames - 3) << open;
        EXPECT_TRUE(ShowsTheSame(renderer.ReadWindow(), Graphics::Capture())) << open;
        if (*change) {
            Play(change);
            play();
            EXPECT_TRUE(ShowsTheSame(renderer.ReadWindow(), Graphics::Capture())) << change;
        }
    }
}

}  // namespace
}  // namespace pelto
