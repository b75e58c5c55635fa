/*
 * Tells stories and dialogs in small castles and checks when they start, end, give way or hold up
 * the results. Level text sets the speakers and the seconds of each line, Play and runner.Step
 * move time on, and balloons are measured as rectangles in viewport units, so the same checks fit
 * different screen shapes. Some tests change engine-wide state, such as anti-aliasing, the time
 * scale or the boost flag, so the order of their steps matters.
 */
#include "battle/flow/GameController.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindow.h"
#include "battle_ui/stories/OpeningScroll.h"
#include "battle_ui/stories/StoryController.h"
#include "battle_ui/stories/TalkingHeadController.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/units/UnitEmplacementArrow.h"
#include "castle/units/UnitSpeechBubble.h"
#include "core/events/GameEvents.h"
#include "level/Level.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/Roster.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "tests/support/BattleTest.h"
#include "weapons/launchers/WeaponManager.h"

namespace pelto {
namespace {

const std::string Rules = "ammo Stone 1\ngoal defenders required\n";
const std::string Target = "  Defender" + Giant;
// Two speakers with three one-second lines. Bob has the last two, so Ann can be removed while she
// is silent and the story still has a line to come. The first line is written with a curly
// apostrophe, and the test that reads it expects a straight one.
const std::string Chat = Rules + R"(castle
  Defender @ann x=-4
  DefenderKing @bob x=4
  story delay=0.5
    ann "’Allo?" seconds=1
    bob "Hush!" seconds=1
    bob "Ann?" seconds=1
)";

class StoriesTest : public BattleTest {
protected:
    StoriesTest() { Play("skip-tutorials"); }

    // Looks in the current castle on each call, so a result must not be kept across a restart or a
    // new level. The castle has to contain a T, as the pointer is dereferenced unchecked.
    template <class T>
    static T& InCastle() {
        return *CurrentSublevel()->Object().Find<T>(Search::All);
    }

    /// The part of the screen that a box is seen in, from 0 to 1 across and up.
    static Rect OnScreen(const Bounds& box) {
        // Starts inside out, so the first corner replaces both ends as long as it lies between -1
        // and 2. A box wholly past 2 keeps min at 2, which still reads as off the screen.
        Rect seen{Vec2(2), Vec2(-1)};
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the number choose the side on each axis: corner 5, binary 101, is max.x,
            // min.y, max.z. All eight are needed, since perspective can make any of them the
            // outermost.
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 at{Camera::Main()->WorldToViewport(point)};
            seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
        }
        return seen;
    }

    /// The balloon and its tail.
    static std::vector<Rect> Speech() {
        // The tail must stay second, as a caller picks it by index 1. With no balloon in the
        // scene, at throws instead of reading past the end.
        const UnitSpeechBubble& bubble = *Scene::FindAll<UnitSpeechBubble>().at(0);
        return {OnScreen(bubble.balloon->WorldBounds()), OnScreen(bubble.tail->Get<SpriteRenderer>()->WorldBounds())};
    }

    static Rect Speaker(std::string_view name) {
        return OnScreen(PhysicsUtils::GetColliderBounds(*CurrentSublevel()->Object().FindObject(name), false));
    }

    static bool Inside(const Rect& part, const Rect& whole) {
        return part.min.x >= whole.min.x && part.min.y >= whole.min.y && part.max.x <= whole.max.x &&
               part.max.y <= whole.max.y;
    }

    // Strict on each side, so rectangles that merely share an edge don't overlap: 0 to 0.5 and 0.5
    // to 1 are clear of each other.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    static constexpr Rect WholeScreen{{0, 0}, {1, 1}};
};

TEST_F(StoriesTest, TwoStoriesToldAtOnceGiveTheAntiAliasingBackWhenBothHaveEnded) {
    Quality::SetLevel(Quality::Highest);
    const int samples = Quality::AntiAliasing();
    // Starting from 0, the two comparisons below could not tell a lowered setting from a restored
    // one.
    ASSERT_GT(samples, 0);
    Enter(Rules + R"(castle
  Defender @ann x=-4
  Defender @bob x=4
  story delay=0.5
    ann "Hm." seconds=1
  story delay=1
    bob "Who goes there?" seconds=3
)");
    // By now both delays, 0.5 and 1, have run out. The second story began while the first had the
    // setting at 0, so simply restoring what it found would leave anti-aliasing off for good.
    Play("wait 1.5");
    EXPECT_EQ(Quality::AntiAliasing(), 0);
    Play("wait 8\nexpect story == false");
    EXPECT_EQ(Quality::AntiAliasing(), samples);
}

TEST_F(StoriesTest, StoryEndsWithAnyOfItsSpeakersAndIsNotToldAgainAfterARestart) {
    Enter(Chat);
    Quality::SetLevel(Quality::Highest);
    const int samples = Quality::AntiAliasing();
    InCastle<StoryController>().SkipStep();
    Play("until speech != none 10\nexpect speech == 'Allo?");
    EXPECT_EQ(Quality::AntiAliasing(), 0);
    InCastle<StoryController>().SkipStep();
    Play("expect speech == Hush!");

    // Ann, the only Defender, goes while Bob is speaking. That drops the rest of the story, his
    // last line included.
    Crush("Defender");
    Play("until speech != Hush! 2\nwait 0.1\nexpect speech == none\nexpect story == false");
    EXPECT_EQ(Quality::AntiAliasing(), samples);

    Play("press Redo\nwait 1\npress Start\nwait 0.1");
    EXPECT_FALSE(InCastle<StoryController>().IsRunning());
}

TEST_F(StoriesTest, ABalloonWithNoRoomAboveItsSpeakerHangsBelowInsteadOfHidingHim) {
    Enter(Rules + R"(castle
  tower w=8
    room repeat=4
    battlements merlons : DefenderKing @top
  Defender @low x=12
  story delay=0.5
    top "Which castle do I run to next?" seconds=2
    low "This was the last one." seconds=2
)");
    // The same order as the story's lines; the skip at the end of each round brings on the next
    // speaker.
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "at the top" : "low down");
        Play(Concat("until speech != none 10\nwait 0.5"));
        const auto* bubble = Scene::FindAll<UnitSpeechBubble>().at(0);
        const Camera& camera = *Camera::Main();
        const float head =
            camera
                .WorldToViewport(CurrentSublevel()->Object().FindObject(top ? "DefenderKing" : "Defender")->Position())
                .y;
        const SpriteRenderer& balloon = *bubble->balloon;
        const float middle = camera.WorldToViewport(balloon.Object().Position()).y;
        // Half the balloon's height in the world, divided by the height the camera sees at that
        // depth, gives a share of the screen. With size 4, scale 1 and a view 20 high it is 0.1,
        // so a middle at 0.8 spans 0.7 to 0.9.
        const float half = balloon.size.y / 2 * balloon.Object().WorldScale().y /
                           camera.ViewSizeAt(camera.WorldToViewport(balloon.Object().Position()).z).y;
        EXPECT_LE(middle + half, 1) << "on the screen";
        EXPECT_GE(middle - half, 0) << "on the screen";
        if (top) {
            EXPECT_LT(middle + half, head) << "below the speaker, clear of him";
        } else {
            EXPECT_GT(middle - half, head) << "above the speaker";
        }
        InCastle<StoryController>().SkipStep();
    }
}

TEST_F(StoriesTest, ABalloonStaysWhollyOnTheScreenPointingAtASpeakerByItsEdgeOrGoneFromIt) {
    // Far enough out to reach the edge of each shape of screen, or to leave it, as the camera pans to the launcher.
    for (const auto& [size, out] : {std::pair{"1024x768", 17}, {"1280x720", 17}, {"1680x720", 21}}) {
        SCOPED_TRACE(size);
        Play(Concat("resize ", size));
        Enter(Rules +
              Concat("castle\n  tower w=8\n    room : DefenderKing @host\n    room\n    room\n  Defender @guest x=",
                     out, R"(
  story delay=0.5
    guest "I was told there would be a moat with a view from every window." seconds=6
)"));
        Play("until speech != none 10\nwait 0.5\npress ScrollLeft");
        // The camera pans away to the launcher, and the speaker leaves by the right.
        int atTheEdge = 0;
        int gone = 0;
        for (int frame = 0; frame < 150; ++frame) {
            runner.Step();
            const Rect speaker = Speaker("Defender");
            SCOPED_TRACE(Concat("frame ", frame, ", the speaker ", speaker.min.x, " to ", speaker.max.x));
            for (const Rect& part : Speech()) {
                EXPECT_TRUE(Inside(part, WholeScreen)) << part.min.x << " to " << part.max.x;
            }
            gone += speaker.min.x > 1;
            if (!Inside(speaker, WholeScreen)) {
                continue;
            }
            atTheEdge += speaker.max.x > 0.9f;
            const float tip = Speech()[1].Center().x;
            // One speaker's width of leeway: for one seen from 0.8 to 0.9 the tail may lie between
            // 0.75 and 0.95.
            EXPECT_LT(std::abs(tip - speaker.Center().x), speaker.Size().x) << "the tail comes down to him";
        }
        // Shows that the pan brought the speaker to the edge or past it; otherwise the checks
        // above would have passed without meeting the hard case.
        EXPECT_GT(atTheEdge + gone, 0);
    }
}

TEST_F(StoriesTest, ABalloonGivesWayToAShotAndItsLineIsSaidAgainOnceAllIsStill) {
    Enter("ammo Stone 3\ngoal defenders required\ncastle\n" + Target + R"(  Defender @ann x=-4
  story delay=0.5
    ann "Lovely!" seconds=20
)");
    Play("until speech != none 10\nexpect speech == Lovely!");
    Play(Miss);
    int frames = 0;
    // The shot is over once no ammunition is at work and the scene has come to rest. The limit of
    // 1200 frames keeps a scene that never settles from hanging the test.
    for (; frames < 60 * 20 && (Engine::weaponManager->HasAmmoJobs() || !Engine::IsCurrentSceneStable()); ++frames) {
        EXPECT_TRUE(std::ranges::none_of(Scene::FindAll<UnitSpeechBubble>(),
                                         [](const UnitSpeechBubble* bubble) { return bubble->Object().IsActive(); }))
            << "frame " << frames << " of the shot";
        runner.Step();
    }
    EXPECT_GT(frames, 20) << "the shot flies and lands";
    Play("until speech != none 2\nexpect speech == Lovely!\nexpect story == true");
}

TEST_F(StoriesTest, ABalloonLeavesTheArrowOverAGoalInSight) {
    const struct {
        const char* name;
        const char* tower;
        const char* speaker;
    } cases[] = {
        {"a king under his own arrow", "goal crush king required\ncastle\n  tower w=8\n    room : GoalKing @speaker\n",
         "GoalKing"},
        {"a guard under a chest",
         "goal crush chest required\ncastle\n  tower w=8\n    room : Defender @speaker\n    room w=6 : GoalChest\n",
         "Defender"},
    };
    for (const auto& [name, tower, who] : cases) {
        SCOPED_TRACE(name);
        Enter("ammo Stone 1\n" + std::string(tower) +
              "  story delay=0.5\n    speaker \"Is that thing pointing at me?\" seconds=3\n");
        Play("until speech != none 10\nwait 1");
        const Rect speaker = Speaker(who);
        // The upper half of the speaker, as y runs upwards: 0.2 to 0.6 gives a face from 0.4 to
        // 0.6.
        const Rect face{{speaker.min.x, speaker.Center().y}, speaker.max};
        ASSERT_FALSE(Roster<UnitEmplacementArrow>::All().empty());
        for (const Rect& part : Speech()) {
            EXPECT_TRUE(Inside(part, WholeScreen));
            EXPECT_FALSE(Overlap(part, face)) << "clear of the speaker's face";
            for (const UnitEmplacementArrow* arrow : Roster<UnitEmplacementArrow>::All()) {
                EXPECT_FALSE(Overlap(part, OnScreen(arrow->Reach())))
                    << "clear of " << arrow->Object().Parent()->Name();
            }
        }
    }
}

TEST_F(StoriesTest, ABalloonWaitsAMomentBeforeItMovesForAnArrowOrBack) {
    Enter(
        "ammo Stone 1\ngoal crush king required\ncastle\n  tower w=8\n    room : GoalKing @speaker\n"
        "  story delay=0.5\n    speaker \"Is that thing pointing at me?\" seconds=5\n");
    Play("until speech != none 10\nwait 1");
    const SceneObject& balloon = Scene::FindAll<UnitSpeechBubble>().at(0)->balloon->Object();
    const Vec3 aside = balloon.LocalPosition();
    // Gathered before any is switched off, so the same arrows can be brought back whatever the
    // roster lists by then.
    std::vector<SceneObject*> arrows;
    for (UnitEmplacementArrow* arrow : Roster<UnitEmplacementArrow>::All()) {
        arrows.push_back(&arrow->Object());
    }
    ASSERT_FALSE(arrows.empty());
    const auto show = [&](bool shown) {
        for (SceneObject* arrow : arrows) {
            arrow->SetActive(shown);
        }
    };
    // An arrow out of the way for a few frames, as when the camera pans past, leaves the balloon where it is.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "the arrow back" : "the arrow gone");
        const Vec3 before = balloon.LocalPosition();
        show(shown);
        for (int frame = 0; frame < 6; ++frame) {
            runner.Step();
            EXPECT_LT(Distance(balloon.LocalPosition(), before), 1) << "frame " << frame;
        }
        // One frame in the former state separates the brief change from the lasting one, whose
        // half second thus starts afresh.
        show(!shown);
        runner.Step();
        // Once it has stayed so for a moment, the balloon moves.
        show(shown);
        Play("wait 0.5");
        EXPECT_GT(Distance(balloon.LocalPosition(), before), 10);
    }
    EXPECT_LT(Distance(balloon.LocalPosition(), aside), 1) << "back aside of the arrow";
}

TEST_F(StoriesTest, StoryThatGoesDownWithItsCastleIsOver) {
    Enter(Chat);
    Play("until story == true 10");
    // Removed in mid-story, so the controller never reaches its own end, yet the story flag must
    // still fall.
    InCastle<StoryController>().Object().Destroy();
    Play("wait 0.1\nexpect story == false");
}

TEST_F(StoriesTest, ClosingWordsSkipADefeatAndWaitForTheVictory) {
    Enter(Rules + "castle\n" + Target + "  head after-level delay=0\n    say \"Done!\" seconds=2\n");
    Play(Miss + "until result == defeat 30");
    EXPECT_TRUE(Engine::LevelStatsShown());

    Engine::gameController->PlayOn();
    // The same battle goes on after the defeat and is won this time, so the words that the defeat
    // skipped are due.
    Crush("Defender");
    Play("until result == victory 20\nwait 1\nexpect-text TalkingHead Done!");
    EXPECT_FALSE(Engine::LevelStatsShown());
    // With the second already waited this makes 2.5, past the line's 2 seconds.
    Play("wait 1.5");
    EXPECT_TRUE(Engine::LevelStatsShown());
    EXPECT_FALSE(PlayWindow().Object().IsActive());
}

TEST_F(StoriesTest, ScoreIsFinalOnceTheWinIsBookedThoughClosingWordsHoldThePanelBack) {
    // "heavy 0" makes any win a heavy one, whose bonus is booked with the win and must still count.
    Enter("heavy 0\n" + Rules + "castle\n" + Target + "  head after-level delay=0\n    say \"Done!\" seconds=3\n");
    Crush("Defender");
    Play("until result == victory 20\nwait 0.5\nexpect story == true");
    const int booked = Engine::Level()->Stats().score;
    EXPECT_GE(booked, 5000) << "the heavy-destruction bonus";
    EXPECT_EQ(Engine::Level()->Highscore(), booked);

    // Rubble that is still settling behind the words scores nothing more.
    GameEvents::Dispatch<Events::ScoreReceived>(50);
    Play("wait 3.5");
    EXPECT_TRUE(Engine::LevelStatsShown());
    EXPECT_EQ(Engine::Level()->Stats().score, booked);
}

TEST_F(StoriesTest, OpeningWordsWaitForABoostToLand) {
    const std::string level = Rules + "castle\n" + Target + "  head delay=0.5\n    say \"Mind the gap.\" seconds=6\n";
    for (const bool boost : {false, true}) {
        SCOPED_TRACE(boost ? "with a boost" : "plain");
        Engine::StartWithBoost = boost;
        Enter(level);
        Play("wait 2");
        EXPECT_EQ(Engine::StoryActive(), !boost);
        if (boost) {
            while (AmmoPanel::Current()->IsWaitingForBoost()) {
                EXPECT_FALSE(Engine::StoryActive()) << "not over the crate";
                runner.Step();
            }
            // The level's one stone and the one shot that the boost brought.
            Play("expect ammo == 2\nuntil story == true 2");
        }
        Play("wait 0.1\nexpect-text TalkingHead Mind the gap.");
    }
}

TEST_F(StoriesTest, DialogThatIsEmptyOrGoneHoldsNothingBack) {
    // Sixty seconds is far beyond the limits of 15 and 20 below, so waiting out the line would
    // fail the test.
    const std::string head = "  head after-castle after-level\n    say \"Onwards!\" seconds=60\n";
    const std::string level = "ammo Stone 2\ngoal defenders required\ncastle\n" + Target + head + "castle\n" + Target;
    for (const bool empty : {true, false}) {
        Enter(level);
        if (empty) {
            InCastle<TalkingHeadController>().steps.clear();
        }
        Play(Hit);
        if (!empty) {
            Play("until story == true 15\nexpect sublevel == 0");
            // Taken away while it is speaking and still at the first castle, where InCastle can
            // find it.
            InCastle<TalkingHeadController>().Object().Destroy();
        }
        Play("until sublevel == 1 15\nexpect story == false\n" + Hit + "until result == victory 20");
        EXPECT_TRUE(Engine::LevelStatsShown());
    }
}

TEST_F(StoriesTest, ScrollUnrollsWhileTimeStandsStillAndRollsUpOnce) {
    Enter(Rules + "castle\n" + Target);
    // Nothing that runs on scaled time moves from here, so the scroll must not depend on it.
    Clock::SetTimeScale(0);
    const Ref scroll = Scene::Instantiate<OpeningScroll>(Template::Named("OpeningScroll"), Engine::workCanvas);
    const Label& text = *scroll->content->Find<Label>();
    Play("wait 0.4");
    EXPECT_EQ(text.Alpha(), 0);
    Play("wait 0.4");
    EXPECT_EQ(text.Alpha(), 1);
    // The left border counts twice, once for each side: a target of 600 with a border of 40 gives
    // 680.
    EXPECT_FLOAT_EQ(scroll->contentRT->Width(), scroll->targetWidth + 2 * scroll->leftBorderRT->Width());

    Play("press OpeningScroll\nwait 0.2");
    EXPECT_EQ(text.Alpha(), 0);
    // A second press during the roll-up must not start it over: the scroll is gone 0.55 seconds
    // after the first press. The label belongs to it, so text must not be read any more.
    Play("press OpeningScroll\nwait 0.35");
    EXPECT_FALSE(scroll);
}

}  // namespace
}  // namespace pelto
