/*
 * Plays whole battles by script and checks their verdicts, rewards, saved state, camera and
 * repeatability. A test usually enters a level written as text, drives it with Play and Crush, and
 * then reads the outcome through script expectations or from Engine. The tests of repeatability
 * turn the world into lines of text, with floats as raw bits, and compare a later play with the
 * first. Much of the state they touch is global, so the order of settings, entering and shooting
 * matters throughout.
 */
#include <bit>

#include "battle/camera/CameraController.h"
#include "battle/flow/GameController.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/goals/LevelGoals.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "battle_ui/results/PlayOnPanel.h"
#include "battle_ui/results/RetryPanel.h"
#include "castle/blocks/CastleBlock.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/events/GameEvents.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/services/Settings.h"
#include "platform/ui/Label.h"
#include "tests/support/BattleTest.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

// Googletest builds a new fixture for each test, so the tutorials are skipped anew before every
// one of them.
class BattleFlowTest : public BattleTest {
protected:
    BattleFlowTest() { Play("skip-tutorials"); }
};

TEST_F(BattleFlowTest, EachKindOfGoalIsWonOrFailedByTaps) {
    // One row is one battle with two stones. Miss + Miss therefore spends everything, while a
    // single Hit has to decide the battle with a stone in hand.
    struct Case {
        std::string goals, castle, shots, result;
        int medals;
    };
    const std::string defender = "  Defender" + Giant;
    const std::string king = "  GoalKing" + Giant;
    const std::string won = "goal defenders required\n";
    // Neighbouring rows differ in one thing, which is what they test. The second king at x=40 is
    // out of the hit's way, so a goal of two kings is lost. With "goal shots 1", Hit earns two
    // medals, but Miss + Hit earns one and still wins. The last two rows differ in "required"
    // alone: losing the king turns the victory into a defeat, yet the medal for the defenders is
    // counted in both.
    const Case cases[] = {
        {"goal crush king required\n", king + Bystander, Hit, "victory", 1},
        {"goal crush king required\n", king + Bystander, Miss + Miss, "defeat", 0},
        {"goal crush king 2 required\n", king + "  GoalKing x=40 z=8\n", Hit + Miss, "defeat", 0},
        {"goal hit king required\n", king + Bystander, Hit, "victory", 1},
        {"goal hit king required\n", king + Bystander, Miss + Miss, "defeat", 0},
        {"goal destroy 0.4 required\n", defender + Bystander, Hit, "victory", 1},
        {"goal destroy 0.9 required\n", defender + Bystander, Hit + Miss, "defeat", 0},
        {"goal score 50 required\n", defender + Bystander, Hit, "victory", 1},
        {"goal score 900000 required\n", defender, Hit + Miss, "defeat", 0},
        {won + "goal shots 1\n", defender, Hit, "victory", 2},
        {won + "goal shots 1\n", defender, Miss + Hit, "victory", 1},
        {won + "goal spare sheep required\n", defender + "  GoalSheep x=40 z=8\n", Hit, "victory", 2},
        {won + "goal spare king\n", king, Hit, "victory", 1},
        {won + "goal spare king required\n", king, Hit, "defeat", 1},
    };
    for (const auto& [goals, castle, shots, result, medals] : cases) {
        SCOPED_TRACE(goals + castle + shots);
        Enter("ammo Stone 2\n" + goals + "castle\n" + castle);
        // Waits for any result and not for the one expected, so that a wrong verdict is told apart
        // from a battle that never ends.
        Play(Concat(shots, "until result != none 30\nexpect result == ", result, "\nexpect medals == ", medals));
    }
}

TEST_F(BattleFlowTest, GoalMetOnTheWayToTheNextCastleEndsTheBattleOnArrival) {
    Enter(
        "ammo Stone 2\ngoal crush king required\ngoal score 90000\ncastle\n  Defender\n  GoalBarrel x=5\ncastle\n  "
        "GoalKing\n");
    Play("wait 4");
    Crush("Defender");
    Play("until sublevel == 1 5\nwait 0.5");
    // The king is the only required goal and falls half a second after the second castle becomes
    // the current one. The victory has to follow although the barrel was left standing and the
    // optional score of 90000 is out of reach.
    Crush("GoalKing");
    Play("until result == victory 10");
}

TEST_F(BattleFlowTest, GoalsAreStillCheckedAfterTheCastlesWereHidden) {
    Enter("ammo Stone 2\ngoal score 5000 required\ncastle\n  Defender\n");
    Play("wait 4");
    // Switching the object off and on sends the goals through being disabled and enabled, after
    // which they must still hear of the score. No shot is fired and the defender is left alone, so
    // the event is what meets the goal. Its 5000 is exactly the target: reaching it is enough.
    Engine::levelGoals->Object().SetActive(false);
    Engine::levelGoals->Object().SetActive(true);
    GameEvents::Dispatch<Events::ScoreReceived>(5000);
    Play("until result == victory 10");
}

TEST_F(BattleFlowTest, ScoreReminderGoesOnceTheScoreIsReached) {
    Enter("ammo Stone 2\ngoal score 90000 required\ncastle\n  Defender\n");
    Play("wait 4");
    Crush("Defender");
    Play("wait 0.6");
    const SceneObject* reminder = Scene::FindObject("LevelScoreReminder");
    // An assertion and not an expectation, because the next line would dereference null.
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(reminder->IsActive());

    // The rubble of the last defender makes up the rest, while the reminder still urges more.
    GameEvents::Dispatch<Events::ScoreReceived>(90000);
    // The event alone covers the whole goal of 90000, however much the defender's fall has scored.
    // The reminder has to be gone well before the victory is waited for.
    Play("wait 1.2");
    EXPECT_EQ(Scene::FindObject("LevelScoreReminder"), nullptr);
    Play("until result == victory 15");
}

TEST_F(BattleFlowTest, PlayOnOfferSaysWhetherTheShotsRanOutOrTheCastleStands) {
    // The defender stands at x=-8 and the tower at x=10, so that felling the one leaves the other
    // up and the goal of 0.75 unmet.
    const std::string castle =
        "castle\n  Defender x=-8\n  tower x=10 w=8\n    room bricks\n    room bricks\n    roof\n";
    const auto offer = [this] {
        Play("wait 3");
        // Inactive panels are searched too. A missing panel yields an empty title, so the test
        // goes on to report the mismatch instead of crashing.
        const auto* panel = Scene::Find<PlayOnPanel>(Search::All);
        EXPECT_TRUE(panel && panel->Object().IsActive());
        return panel ? panel->title->Text() : "";
    };
    Enter("ammo Stone 1\ngoal destroy 0.75 required\ngoal defenders\n" + castle);
    Play(Miss + "until result == defeat 30");
    EXPECT_EQ(offer(), "Out of shots!");

    // The last defender's fall ends the battle, with the wreckage still to do and shots in hand.
    Enter("ammo Stone 2\ngoal destroy 0.75 required\ngoal defenders\n" + castle);
    Play("wait 4");
    Crush("Defender");
    // The defeat comes with both stones unused, which proves that the shots did not run out and
    // that the title has to give the other reason.
    Play("until result == defeat 10\nexpect ammo == 2");
    EXPECT_EQ(offer(), "The castle stands");
}

TEST_F(BattleFlowTest, PausingFreezesTimeAndTouchAndResumingFreesBoth) {
    Enter("ammo Stone 2\ngoal defenders required\ncastle\n  Defender" + Giant);
    // Both passes use the same battle, first while it is open and then with the game marked as
    // completed. Resuming has to bring back a time scale of exactly 1 and free the touches in
    // either state.
    for (const bool decided : {false, true}) {
        SCOPED_TRACE(decided);
        Engine::SetGameCompleted(decided);
        Engine::gameController->PauseGame();
        EXPECT_TRUE(GameController::IsPaused());
        EXPECT_TRUE(Engine::touchController->Disabled());
        Engine::gameController->ResumeGame();
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_FALSE(Engine::touchController->Disabled());
    }
}

TEST_F(BattleFlowTest, PlayingOnPutsWhatMustBeSparedInDangerAgain) {
    Enter("ammo Stone 1\ngoal defenders required\ngoal spare sheep required\ncastle\n  Defender\n  GoalSheep x=5\n");
    Play(Miss + "until result == defeat 30");
    Engine::gameController->PlayOn();
    Play("expect result == none");
    // The sheep dies before the defender. When the last defender falls, the required goal of
    // defenders is met, so the defeat can come only from the sheep, which must be counted again
    // after playing on.
    Crush("GoalSheep");
    Crush("Defender");
    Play("until result == defeat 10");
}

TEST_F(BattleFlowTest, CampaignWinAfterARematchOpensTheNextLevelAndKeepsItsGift) {
    const std::string first = Engine::GameInfo().levels.GetFirstLevelName();
    // The mode is set after entering and before the defender falls, so it is in force when the win
    // is booked. The box is marked as found on both plays.
    const auto win = [&](bool rematch) {
        Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender\n", first);
        Engine::SetPVPMode(rematch);
        Engine::Level()->SetGiftBoxFound(true);
        Play("wait 4");
        Crush("Defender");
        Play("until result == victory 15\nrestart");
    };
    // The rematch comes first and must leave the campaign's progress at -1. The ordinary win of
    // the same level then moves it to 0, even though the level has been won before.
    win(true);
    Play("expect max_completed == -1");
    win(false);
    Play("expect max_completed == 0");
    EXPECT_EQ(Engine::RetrieveLevelState(first).winCount, 2);
    EXPECT_TRUE(Engine::RetrieveLevelState(first).gift_collected);
    // Two wins are counted, but the box found in both of them adds a single gift.
    EXPECT_EQ(Engine::GameState().giftboxes, 1);
}

TEST_F(BattleFlowTest, AWinBeyondTheNextLevelOpensNothing) {
    // Progress starts at -1, so level 0 is the next one. The test means something only if Level_5
    // comes after that, which is made sure of first.
    ASSERT_GT(Engine::GameInfo().levels.NumberByName("Level_5"), 0);
    Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender\n", "Level_5");
    Play("wait 4");
    Crush("Defender");
    Play("until result == victory 15\nexpect max_completed == -1");
}

TEST_F(BattleFlowTest, LevelPlaysTheSameWhateverCameBefore) {
    const auto play = [&] {
        Enter("ammo Stone 5\ngoal defenders required\ncastle wood\n  tower\n    room repeat=3 : Barrel\n" + Bystander);
        Play("shoot 1.5\nshoot 1.53\nwait 4");
        // The clock is part of the text, so each battle has to begin at the same time as well as
        // end with the same score and drift.
        return Concat(runner.StateOf("score").Dump(), " ", runner.StateOf("drift").Dump(), " at ", Clock::Now());
    };
    const std::string first = play();
    // Leaves as much behind as it can: a faster clock and a shot that is cut off after 0.37
    // seconds. The score check also makes sure that the first play knocked something down, since
    // two battles without effect would be equal for no good reason.
    Play("expect score > 0\npress SpeedUp\nshoot 1.2\nwait 0.37");
    EXPECT_EQ(play(), first);
}

// A body's pose and speed, to the last bit.
std::string PoseOf(const RigidBody& body) {
    const SceneObject& object = body.Object();
    const Quat turn = object.Rotation();
    std::string line = object.Name();
    for (const float value : {object.Position().x, object.Position().y, object.Position().z, turn.x, turn.y, turn.z,
                              turn.w, body.Velocity().x, body.Velocity().y, body.Velocity().z}) {
        // The bits are written as a whole number, so no rounding in the text can hide a
        // difference: 1.0f becomes 1065353216 and the next float above it 1065353217.
        line += Concat(' ', std::bit_cast<std::uint32_t>(value));
    }
    return line;
}

/// A level and the shots played in it.
struct Battle {
    std::string level, shots;
};

// Every moving thing's pose and speed after what the script runner tells of the battle.
std::vector<std::string> WorldAtRest(const ScriptRunner& runner) {
    // The script runner's state is the first line, which ExpectSameWorld compares on its own. The
    // bodies follow in the order of the search, so a change in that order counts as a difference
    // too.
    std::vector<std::string> world{runner.State().Dump()};
    for (const RigidBody* body : Scene::FindAll<RigidBody>()) {
        world.push_back(PoseOf(*body));
    }
    return world;
}

void ExpectSameWorld(const std::vector<std::string>& again, const std::vector<std::string>& first) {
    EXPECT_EQ(again.front(), first.front());
    EXPECT_EQ(again.size(), first.size());
    // Worlds of unequal size have failed already, and comparing their bodies pair by pair would
    // say little. With equal sizes, both iterators reach their ends together or neither does.
    if (again.size() == first.size()) {
        const auto differs = std::ranges::mismatch(again, first);
        // Googletest evaluates what is streamed only when the check fails, so the iterators are
        // dereferenced just where a difference was found and never at the end.
        EXPECT_EQ(differs.in1, again.end()) << *differs.in1 << "\nat first:\n" << *differs.in2;
    }
}

// A player plays many battles in one run, and the prover and the replays rely on a battle falling the same way for the
// same seed and taps however many came before it: the sounds, dust and birds of one battle must not reach into the
// next.
TEST_F(BattleFlowTest, ACampaignBattleFallsTheSameWhateverWasPlayedBefore) {
    const Battle cases[] = {
        {"Level_2", "load Stone\nshoot 1.491\nsettle\nload Stone\nshoot 1.472\nsettle"},
        {"Level_22.2", "load ArmoredStone\nshoot 1.524\nsettle\nload Stone\nshoot 1.568\nsettle"},
        // Its first castle falls to the boulder, and the stone is thrown at the second.
        {"Level_7", "load ReallyBigBoulder\nshoot 1.542\nsettle\nload Stone\nshoot 1.450\nsettle"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& [level, shots] = cases[row];
        SCOPED_TRACE(level);
        const auto play = [&](const Battle& battle) {
            Play("level " + battle.level + "\n" + battle.shots);
            return WorldAtRest(runner);
        };
        const std::vector<std::string> first = play(cases[row]);
        // Plays the next battle in between, wrapping round: after row 2 comes (2 + 1) % 3 = 0.
        // Each battle is thus repeated after a different one.
        play(cases[(row + 1) % std::size(cases)]);
        // Goes by way of the map, so that the repeated battle does not start straight out of
        // another.
        Play("scene LS\nwait 2");
        ExpectSameWorld(play(cases[row]), first);
    }
}

// The game's part of a battle: what the script runner tells of it but the settings and what is seen and heard, and
// every body but the birds and the debris.
std::vector<std::string> GameAtRest(const ScriptRunner& runner) {
    // The keys are picked by hand because the full state also holds settings, which the
    // disturbances change on purpose. They go into a single line, which keeps the front of the
    // list comparable as in WorldAtRest.
    std::string told;
    for (const char* key :
         {"level", "units", "destruction", "drift", "drifter", "chunks", "result", "score", "shots"}) {
        told += Concat(key, '=', runner.StateOf(key).Dump(), ' ');
    }
    std::vector<std::string> game{told};
    for (const RigidBody* body : Scene::FindAll<RigidBody>()) {
        const int layer = body->Object().Layer();
        // Birds and debris may differ between the plays, in number as well as in place. Leaving
        // their layers out keeps both the size of the list and its lines comparable.
        if (layer != Consts::BirdLayerId && layer != Consts::ParticleLayerId) {
            game.push_back(PoseOf(*body));
        }
    }
    return game;
}

// Birds, debris and sounds come and go by dice of their own; whether the player sees the particles, hears the sound,
// or has those dice thrown more often must not move a single block.
TEST_F(BattleFlowTest, ACastleFallsTheSameWhateverIsSeenOrHeard) {
    // Their proven wins, but for what the prover throws last.
    const Battle battles[] = {
        {"Level_22.2", "load ArmoredStone\nshoot 1.476\nsettle\nload Stone\nshoot 1.538\nsettle"},
        {"Level_7", "load ReallyBigBoulder\nshoot 1.520\nsettle\nload Stone\nshoot 1.446\nsettle"},
    };
    // One way in which a play differs from the undisturbed one. Each row below changes a single
    // thing, so a failure names its cause.
    struct Disturbance {
        std::string name;
        bool particlesOff, soundOff;
        int cosmeticDraws;
    };
    const Disturbance disturbances[] = {
        {"particles off", true, false, 0},
        {"sound off", false, true, 0},
        {"one more cosmetic draw", false, false, 1},
        {"many more cosmetic draws", false, false, 1000},
    };
    const auto play = [&](const Battle& battle, const Disturbance& disturbance) {
        // Both settings are written for every play, so nothing carries over from the disturbance
        // before. They are set ahead of the level, which therefore starts with them.
        DataStateUI& ui = Engine::GameState().ui;
        ui.particles_disabled = disturbance.particlesOff;
        ui.soundOff = disturbance.soundOff;
        Play("level " + battle.level);
        // Drawn after the level has loaded and before the first shot, so the shots meet a shifted
        // cosmetic sequence. If any block's motion drew from it, the worlds would part here.
        for (int draw = 0; draw < disturbance.cosmeticDraws; ++draw) {
            CosmeticRandom::Value();
        }
        Play(battle.shots);
        return GameAtRest(runner);
    };
    for (const Battle& battle : battles) {
        SCOPED_TRACE(battle.level);
        // The undisturbed play is made anew for each battle and is the measure for all the
        // disturbances that follow.
        const std::vector<std::string> undisturbed = play(battle, {"none", false, false, 0});
        for (const Disturbance& disturbance : disturbances) {
            SCOPED_TRACE(disturbance.name);
            ExpectSameWorld(play(battle, disturbance), undisturbed);
        }
    }
}

// The proofs are made on a 16:9 screen, and a player on another must find the same castles: where the camera stands,
// what it sees and where the birds fly may follow the screen, what the castle does may not.
TEST_F(BattleFlowTest, ABattleFallsTheSameOnEveryShapeOfScreen) {
    const char* battles[] = {
        "level Level_15\nload ArmoredStone\nshoot 1.588\nwait 9",
        // Its crushed blocks throw chunks at the player, and its second shot follows a swipe to the launcher.
        "level Level_3\nload Stone\nshoot 1.461\nsettle\nload Multistone\nshoot 1.472\nsettle",
        // A tap at the castle, not a swipe, brings the launcher.
        "level Level_15\nwait 3\ntap 0.5 0.55\nshoot 1.588\nwait 9",
    };
    // The first size sets the standard. The second has the same 16:9 shape with fewer pixels, the
    // third is narrower at 4:3 and the last wider at 21:9.
    const char* sizes[] = {"1280x720", "480x270", "1024x768", "2520x1080"};
    for (const char* battle : battles) {
        SCOPED_TRACE(battle);
        std::vector<std::string> standard;
        for (const char* size : sizes) {
            SCOPED_TRACE(size);
            Play(Concat("resize ", size, "\n", battle));
            // GameAtRest returns at least its line of state, so an empty list can only mean that
            // this is the first size.
            if (standard.empty()) {
                standard = GameAtRest(runner);
            } else {
                ExpectSameWorld(GameAtRest(runner), standard);
            }
        }
    }
}

TEST_F(BattleFlowTest, RestartReloadsTheSameFileAndIsReportedAsOne) {
    const std::filesystem::path events = runner.Settings().data / "events";
    // Set before the level is entered, so that the first start is written to the file as well.
    Settings::Current().analytics_file = events;
    Enter("ammo Stone 7\ngoal defenders required\ncastle\n  Defender\n");
    // Seven stones again after one was thrown, under the same level name, show that the level was
    // loaded afresh and did not go on.
    Play(Miss + "until view != shot\nwait 1\nback\nwait 1\nexpect level == Trial\nexpect ammo == 7");
    EXPECT_EQ(Engine::gameController->LastLevelRestarts(), 1);

    Play("press Start\nwait 1");
    std::vector<bool> restarting;
    std::ifstream file(events);
    for (std::string line; std::getline(file, line);) {
        if (const Json event = Json::Parse(line).value(); event["event"].AsString() == "level_start") {
            restarting.push_back(event["restarting"].AsBool());
        }
    }
    // Two starts in all, the first of them ordinary and the second marked as a restart. A restart
    // reported as a new visit would give two times false.
    EXPECT_EQ(restarting, (std::vector<bool>{false, true}));
}

TEST_F(BattleFlowTest, LeavingWhileAWinIsBookedWaitsForItAndKeepsIt) {
    const std::string level = "ammo Stone 3\ngoal defenders required\ncastle\n  Defender" + Giant;
    for (const char* leave : {"press Pause\npress Exit", "press Pause\npress Restart", "back"}) {
        SCOPED_TRACE(leave);
        Enter(level);
        // By now the units are dead and the camera has left the shot, but the result is still
        // none. This is the short time between winning and the booking of the win, in which each
        // way of leaving is tried.
        Play(Hit + "until units == 0 10\nuntil view != shot 5\nwait 0.6\n" + leave + "\nexpect result == none");
        ASSERT_TRUE(Engine::gameController->levelResultLogic()->IsVictoryPending());
        // Two of the three ways begin with the pause button, yet the game must not stand still, or
        // the pending win could never be booked.
        EXPECT_FALSE(Engine::IsPaused());

        // A high score above zero in the saved state shows that the win was kept. Only after that
        // is the place checked to which the player was going.
        EXPECT_TRUE(runner.WaitUntil([] { return Engine::RetrieveLevelState("Trial").highscore > 0; }, 15));
        if (std::string_view(leave).ends_with("Exit")) {
            Play("until scene == LS 5");
        } else {
            Play("until ammo == 3 5\nexpect scene == Level\nexpect level == Trial");
        }
        // Every pass plays the level under the same name. A high score left over from this one
        // would end the next pass's wait at once, before its own win was booked.
        Engine::RetrieveLevelState("Trial") = {};
    }
}

TEST_F(BattleFlowTest, AnUnplayableLevelIsRefusedAndTheMapSaysWhy) {
    // Puts the given members into a level that is otherwise complete and has one defender, so a
    // refusal can only be due to them.
    const auto level = [](std::string_view members) {
        return Concat(R"({"name": "Bare", "title": "Bare Hill", )", members,
                      R"(, "levelData": {"levels": [{"castleBlocks": [{"prefabName": "Defender",
                      "transform": {"localScale": {"x": 1, "y": 1, "z": 1}}}]}]}})");
    };
    const std::string ammo = R"("ammo": [{"count": 3}])";
    const std::string goal = R"("goals": [{"type": 5, "required": true}])";
    // The text of a level, the title and reason that the map should show for it, and a part of
    // what should be logged.
    struct Case {
        std::string text, title, reason, logged;
    };
    // A file that cannot be read has no title to show, so it appears as "Unknown Level"; one that
    // can be read keeps its own. Writing a key twice counts as damage. Ammunition counts of -2, 0
    // and 5000 are all as good as none, and goals that are not required do not make a level
    // winnable.
    const Case cases[] = {
        {"{ not a level", "Unknown Level", "its file is missing or damaged", "cannot be played"},
        {level(ammo + ", " + goal + ", " + goal), "Unknown Level", "its file is missing or damaged",
         "\"goals\" is written twice"},
        {level(goal + R"(, "ammo": [])"), "Bare Hill", "it has no ammunition", "it has no ammunition"},
        {level(goal + R"(, "ammo": [{"count": -2}, {"count": 5000}])"), "Bare Hill", "it has no ammunition",
         "it has no ammunition"},
        {level(goal + R"(, "ammo": [{"count": 0}])"), "Bare Hill", "it has no ammunition", "it has no ammunition"},
        {level(ammo + R"(, "goals": [])"), "Bare Hill", "it has no goal to win", "no required goal"},
        {level(ammo + R"(, "goals": [{"type": 5}, {"type": 3, "targetValue": 10}])"), "Bare Hill",
         "it has no goal to win", "no required goal"},
        {level(ammo + R"(, "goals": [{"type": 12, "required": true}])"), "Bare Hill", "it has no goal to win",
         "no required goal"},
        // Firing stops once the required goals are met, and this one can only be lost.
        {level(ammo + R"(, "goals": [{"type": 1, "required": true, "targetId": "king"}])"), "Bare Hill",
         "it has no goal to win", "no required goal"},
    };
    for (const auto& [text, title, reason, logged] : cases) {
        SCOPED_TRACE(text);
        const Log::Capture log;
        EnterBattle(runner, {}, text);
        // The OK button must be the only control, so nothing behind the message can be tapped.
        // Pressing it at the end clears the map for the next row.
        Play("until scene == LS 5\nwait 0.5\nexpect controls == OK\nexpect-text Ribbon/Text " + title +
             "\nexpect-text Content/Message This level cannot be played: " + reason + ".\npress OK");
        EXPECT_TRUE(log.Contains(logged));
    }
    const Log::Capture log;
    // A level without a file is named as it was asked for. This time the message is closed with
    // back, which must not leave the map as well.
    Play("level NoSuchLevel\nuntil scene == LS 5\nwait 0.5\nexpect-text Ribbon/Text NoSuchLevel\nback\nwait 0.5");
    Play("expect scene == LS\nexpect controls != OK");
}

TEST_F(BattleFlowTest, TheMapsThemeFadesAsALevelStarts) {
    Play("progress 1\npress Start\nuntil controls == Level2\nwait 1\npress Level2\npress Start\nwait 0.5");
    const AudioSource& theme = *Scene::FindObject("BGLoop")->Get<AudioSource>();
    ASSERT_TRUE(theme.IsPlaying());
    const float early = theme.Volume();
    Play("wait 0.25");
    EXPECT_LT(theme.Volume(), early);
    // The volume has to be below 0.9 already at the first reading, and lower still a quarter of a
    // second later. Together the two checks catch a theme that fades late and one that drops once
    // and stays there.
    EXPECT_LT(early, 0.9f);
}

TEST_F(BattleFlowTest, MedalWonInThisPlayIsANewStarUntilItIsSaved) {
    const std::string level =
        "ammo Stone 2\ngoal defenders required\ngoal crush barrel\ncastle\n  Defender\n  GoalBarrel "
        "x=5\ncastle\n  Defender\n";
    Enter(level, "Stars");
    // The identifier is read from the level's second goal, the barrel, because it need not equal
    // the goal's place in the list.
    const int barrel = Engine::Level()->Info().goals.at(1).goalId;
    Play("wait 4");
    EXPECT_FALSE(Engine::levelGoals->IsGoalCompleted(barrel));
    Crush("GoalBarrel");
    Play("wait 1");
    EXPECT_TRUE(Engine::levelGoals->IsGoalCompleted(barrel));
    // The defenders' goal is still open, since the second castle has one more, so the barrel's
    // medal is the one counted.
    EXPECT_EQ(Engine::levelGoals->StarsEarnedCount(), 1);
    Crush("Defender");
    Play("until sublevel == 1 5\nwait 0.5");
    Crush("Defender");
    Play("until result == victory 15\nrestart");

    // The same name brings back the state saved by the first battle. The barrel's goal now counts
    // as completed from the start, but it is no longer a star earned in this play.
    Enter(level, "Stars");
    Play("wait 4");
    EXPECT_TRUE(Engine::levelGoals->IsGoalCompleted(barrel)) << "it was won before";
    EXPECT_EQ(Engine::levelGoals->StarsEarnedCount(), 0);
    EXPECT_EQ(Engine::Level()->GetGoldScore(), 0) << "there is no score goal";
}

TEST_F(BattleFlowTest, ALostLevelCanBeRatedAndTheLastRatingIsKept) {
    Enter("ammo Stone 1\ngoal defenders required\ncastle\n  Defender" + Giant, "Rated");
    Play(Miss + "until result == defeat 30\nwait 3");
    Scene::Find<LevelFinishedPanel>()->ShowGameOver();
    RetryPanel* panel = Scene::Find<RetryPanel>();
    ASSERT_TRUE(panel);
    // The handlers are called by name, as a tap would reach them. The dislike stores -1 and the
    // like after it 1, so the later rating replaces the earlier one; adding them up would give 0.
    Handlers::Find(*panel, "DislikeLevelTapped")();
    EXPECT_EQ(Engine::Level()->State().smile_feeback, -1) << "a dislike";
    EXPECT_TRUE(panel->level_feedback_thanks->IsActive()) << "thanks for it";
    Handlers::Find(*panel, "LikeLevelTapped")();
    EXPECT_EQ(Engine::RetrieveLevelState("Rated").smile_feeback, 1) << "a like";
}

TEST_F(BattleFlowTest, CameraKeepsAParachuteInViewWhereverItOpens) {
    // Lists the shots that have not hit anything yet. It is asked again on every frame and its
    // pointers are not kept over a step, since a projectile may be gone after it.
    const auto drifting = [] {
        std::vector<const Projectile*> shots;
        for (const Projectile* shot : Engine::weaponManager->ammo->FindAll<Projectile>()) {
            if (!shot->HasCollided()) {
                shots.push_back(shot);
            }
        }
        return shots;
    };
    // The second tap comes at different moments of the flight, so the parachute opens near the
    // launcher, farther on and farther still.
    for (const float flight : {0.3f, 0.7f, 1.2f}) {
        SCOPED_TRACE(flight);
        Enter("ammo ParachuteBomb 2\ngoal defenders required\ncastle\n  Defender" + Giant + Bystander);
        Play(Concat("shoot 1.5\nsecond-tap ", flight));
        const Camera& camera = *Engine::camera->CastleCamera()->Camera();
        // Ends when nothing is in the air any more, or after 600 frames. The check after the loop
        // tells these two apart.
        for (int frame = 0; frame < 10 * 60 && !drifting().empty(); ++frame, runner.Step()) {
            for (const Projectile* shot : drifting()) {
                const Vec3 seen = camera.WorldToViewport(shot->Position());
                // A point in view has viewport coordinates between 0 and 1. Depth is checked too,
                // because a point behind the camera can also fall between them.
                ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                    << "frame " << frame << " at " << shot->Position().x << ", " << shot->Position().y;
            }
        }
        EXPECT_TRUE(drifting().empty()) << "it comes down";
    }
}

TEST_F(BattleFlowTest, CameraBacksAwayFromAHighLobAtTheRailsHeight) {
    Enter("ammo Stone 2\ngoal defenders required\ncastle\n  Defender" + Giant + Bystander);
    // Keeping a lot of sky over the shot makes an ordinary lob a high one.
    Engine::camera->followYDelta = 4;
    Play(Hit + "until view == shot 2");
    const CastleCamera& rail = *Engine::camera->CastleCamera();
    const float railTop = std::max(rail.WeaponPos().y, rail.CastlePos().y);
    float farthest = 0;
    float highest = 0;
    for (int frame = 0; frame < 10 * 60 && Engine::camera->IsFollowingTarget(); ++frame, runner.Step()) {
        // The camera backs away towards negative z, so the smallest value is the farthest.
        farthest = std::min(farthest, Engine::camera->Position().z);
        highest = std::max(highest, Engine::camera->Position().y);
    }
    // Makes sure that the camera did go more than a unit beyond the rail's usual distance.
    // Otherwise the check of its height would pass without testing anything.
    ASSERT_LT(farthest, rail.MinZ() - 1) << "the lob is high enough to need more room";
    EXPECT_LE(highest, railTop + 0.01f);
}

// A battle whose window changes shape looks as one begun in a window of that shape.
TEST_F(BattleFlowTest, ViewStaysFramedWhenTheWindowChangesShape) {
    const std::string level = "ammo Stone 2\ngoal defenders required\ncastle\n  Defender" + Giant + Bystander;
    // Starts a battle in a window of the given size and returns the two ends of the camera's rail,
    // the launcher's and the castle's. It leaves the view at the launcher.
    const auto begun = [&](const char* size) {
        Play(Concat("resize ", size));
        Enter(level);
        Play("until steady == true 10\npress ScrollLeft\nuntil view == launcher 10");
        const CastleCamera& rail = *Engine::camera->CastleCamera();
        return std::pair(rail.WeaponPos(), rail.CastlePos());
    };
    const auto [narrowLauncher, narrowCastle] = begun("1024x768");
    const auto [wideLauncher, wideCastle] = begun("1600x720");
    // If both shapes gave nearly the same viewpoint, the checks below would pass even if the
    // camera ignored the resizing.
    ASSERT_GT(Distance(narrowLauncher, wideLauncher), 1);

    // The battle now running was begun at 1600x720, so the camera has to move to stand where a
    // battle begun at 1024x768 would have it.
    Play("resize 1024x768\nwait 0.1\nexpect view == launcher");
    EXPECT_LT(Distance(Engine::camera->Position(), narrowLauncher), 0.01f);
    // Halfway to the castle, the move goes on to where the castle's viewpoint now is.
    Play("press ScrollRight\nwait 0.3\nresize 1600x720\nuntil view == castle 5");
    EXPECT_LT(Distance(Engine::camera->Position(), wideCastle), 0.01f);
    Play("resize 1280x720");
}

TEST_F(BattleFlowTest, LauncherViewReachesAsFarTowardsTheCastleOnANarrowScreenAsOnAWideOne) {
    // The right edge of the view: the camera's x plus half the width that it sees. At x = 3 with a
    // view 20 wide, that is 13.
    const auto reach = [&](const char* size) {
        Play(Concat("resize ", size));
        Enter("ammo Stone 2\ngoal defenders required\ncastle\n  Defender" + Giant);
        Play("until steady == true 10\npress ScrollLeft\nuntil view == launcher 10");
        return Engine::camera->Position().x + Engine::camera->CastleCamera()->ViewSize().x / 2;
    };
    const float wide = reach("1280x720");
    // The 4:3 screen sees less across, so the camera must stand nearer to the castle to reach as
    // far as on 16:9. The wider 21:9 screen is allowed to reach farther, by more than a unit.
    EXPECT_NEAR(reach("1024x768"), wide, 0.01f);
    EXPECT_GT(reach("1680x720"), wide + 1);
    Play("resize 1280x720");
}

TEST_F(BattleFlowTest, CameraGoesToTheCastleAfterASecondTapUnlessTheShotWentOffByTheLauncher) {
    for (const auto& [flight, view] : {std::pair{0.3f, "launcher"}, {1.5f, "castle"}}) {
        SCOPED_TRACE(flight);
        Enter("ammo Bombobot 2\ngoal defenders required\ncastle\n  Defender" + Giant + Bystander);
        // A tenth of a second after the second tap the camera must have let go of the shot. A tap
        // 0.3 seconds into the flight leaves the view at the launcher, while one at 1.5 seconds
        // sends it on to the castle.
        Play(Concat("shoot 1.52\nsecond-tap ", flight, "\nwait 0.1\nexpect view != shot\nuntil view == ", view, " 3"));
    }
}

}  // namespace
}  // namespace pelto
