/*
 * Plays battles through scripted commands, then checks what was recorded of them and how a
 * recording is replayed on copies of the castles. A recording is either made by a real battle or
 * written by hand into the recordings folder, and is picked up when the duel overlay opens over a
 * level. The level therefore has to be entered first, and the file has to exist before the overlay
 * does. Much of the state is shared through Engine, whose playback, recorder and managers the
 * tests read directly after running frames.
 */
#include <fstream>

#include "battle/recordings/OpponentPlayback.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/elements/FireDecorator.h"
#include "castle/joints/RopeJointActor.h"
#include "core/Engine.h"
#include "core/data/state/DataPVPOpponentRecording.h"
#include "level/Level.h"
#include "level/birds/BGBird.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Settings.h"
#include "tests/support/BattleTest.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/launchers/WeaponTrebuchetKinematic.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;
using enum TimelineEventType;

/// Where each standing block and each rope's far end is within its castle, by id.
using Survey = std::map<int, Vec3>;

// Positions are taken in the castle's own space, so a castle and its copy can be compared wherever
// each one stands. Blocks with a negative id or already destroyed are left out, so a differing map
// size shows that different blocks survived. Ropes go into the same map, so an id shared with a
// block would overwrite that block's place.
Survey SurveyOf(const SceneObject& castle) {
    Survey survey;
    for (const CastleBlock* block : castle.FindAll<CastleBlock>()) {
        if (block->id >= 0 && !block->HasBeenDestroyed()) {
            survey[block->id] = castle.ToLocal(block->Position());
        }
    }
    for (const RopeJointActor* rope : castle.FindAll<RopeJointActor>()) {
        survey[rope->id] = castle.ToLocal(rope->End2Transform()->Position());
    }
    return survey;
}

class RecordingTest : public BattleTest {
protected:
    // folder is a member, set before this body runs, so it can already be used here.
    RecordingTest() { Play("skip-tutorials\nsetting recordings_folder " + folder.string()); }

    void EnterMill() { Play("level-file levels/PowderMill.castle"); }

    void Offer(const std::string& recording) {
        fs::create_directories(folder);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the level and overlay load.
        std::ofstream(folder / "PowderMill_Recording.json") << recording;
        EnterMill();
        Play("overlay scenes/Duel.json\nwait 4");
    }

    static SceneObject& Copy(int number) { return *Scene::FindObject("OpponentLevels")->At(Concat("Level_", number)); }

    const fs::path folder = runner.Settings().data / "recordings";
    static inline const std::string Uneventful = R"({"sublevels": [{"events": []}, {"events": []}]})";
};

TEST_F(RecordingTest, AReplayEndsAsTheBattleDid) {
    EnterMill();
    std::map<int, Survey> fought, frameBefore;
    bool fighting = true;
    runner.AddFrameHook([&] {
        if (fighting && !Engine::LevelStatsShown()) {
            const int number = Engine::sublevelManager->CurrentSublevelIndex();
            // Keeps the two latest surveys of each castle: exchange stores the new one and hands
            // back the old one for frameBefore. The difference between them gives each block's
            // speed at the end of the fight.
            frameBefore[number] = std::exchange(fought[number], SurveyOf(CurrentSublevel()->Object()));
        }
    });
    Play("shoot 1.55");
    // Where the shot lands is chaotic, and it may leave the hanging block be: a rope's movement is to be recorded too.
    SceneObject& castle = CurrentSublevel()->Object();
    const Vec3 hanging = castle.Find<RopeJointActor>()->End1Transform()->Position();
    const std::vector<CastleBlock*> blocks = castle.FindAll<CastleBlock>();
    CastleBlock& swung =
        *std::ranges::min(blocks, {}, [&](const CastleBlock* block) { return Distance(block->Position(), hanging); });
    swung.Body()->SetVelocity({3, 0, 0});
    // So is whether the castle falls before a fire burns a block through: one is set alight now, and burns down.
    const auto kindling = std::ranges::find_if(blocks, [&](const CastleBlock* block) {
        // The swung block is excluded so that one block is moved and another burnt, and the id
        // must not be negative, as such blocks are not recorded.
        return block != &swung && block->id >= 0 && block->CanBurn() && block->HP();
    });
    ASSERT_NE(kindling, blocks.end());
    FireDecorator::SetOnFire(*kindling, true);
    const FireDecorator* fire = (*kindling)->Get<FireDecorator>();
    ASSERT_TRUE(fire);
    ASSERT_TRUE(runner.WaitUntil([&] { return fire->OnFire(); }, 1));
    (*kindling)->HP()->hp = 0.01f;
    Play("settle\nfinish\nuntil result == victory");
    // Stops the hook before the level is entered again; otherwise the fresh castles would
    // overwrite the surveys of the finished battle.
    fighting = false;
    const int score = Engine::Level()->Stats().score;
    const int shots = Engine::Level()->Stats().nshots;

    EnterMill();
    // A replayed castle catches fire only once the player's own battle is under way, as any castle does.
    Engine::shotsBeenMade = true;
    Play("overlay scenes/Duel.json\nwait 2.5");
    ASSERT_TRUE(Engine::opponentPlayback);
    const TimelineRecorder& recording = *Engine::PVPRecording->recording;
    ASSERT_EQ(recording.sublevels.size(), 2u);
    // One shot was Inferno and the rest Stone: a battle of 4 shots gives slots of 1 and 3.
    EXPECT_EQ(recording.ammo_slots, (std::vector<AmmoSlot>{{CardType::Inferno, 1}, {CardType::Stone, shots - 1}}));
    const auto& opening = recording.sublevels[0].events;
    for (const auto type :
         {TransformChange, TimelineEventType::Crush, Destroy, ScoreReceived, Fire, SetOnFire, Burn, RopeChange}) {
        EXPECT_GT(std::ranges::count(opening, type, &TimelineRecorder::TimelineEvent::type), 0) << int(type);
    }
    EXPECT_EQ(opening.back().type, NextSublevel);

    EXPECT_TRUE(runner.WaitUntil([] { return Copy(0).Find<FireDecorator>() != nullptr; }));
    ASSERT_TRUE(runner.WaitUntil([] { return Engine::opponentPlayback->IsPlayedOut(); }, 200));
    EXPECT_EQ(Engine::opponentPlayback->Score(), score);
    for (const auto& [number, survey] : fought) {
        Survey replayed = SurveyOf(Copy(number));
        EXPECT_EQ(replayed.size(), survey.size()) << "castle " << number;
        for (const auto& [id, position] : survey) {
            ASSERT_TRUE(replayed.contains(id)) << id;
            // What was still moving has gone on since it was last recorded.
            const float speed = Distance(frameBefore[number][id], position) / ScriptRunner::FrameSeconds;
            // A block at rest must match within 0.3. One that was moving gets extra room for two
            // settle intervals at its last speed, so at 1 unit per second the allowance is 0.3
            // plus twice the interval.
            EXPECT_LT(Distance(replayed[id], position), 0.3f + 2 * speed * CastleBlock::SettleStepInterval) << id;
        }
    }

    // The player's own recorder must hold no destroyed block, which shows that the replay broke
    // nothing in the player's castle.
    EXPECT_EQ(std::ranges::count(Engine::timelineRecorder->events, Destroy, &TimelineRecorder::TimelineEvent::type), 0);
    Play("expect score == 0\nexpect destruction == 0\nexpect drift < 0.1\nwait 4\npress Replay\nwait 1");
    EXPECT_TRUE(Engine::PVPMode());
    EXPECT_FALSE(Engine::opponentPlayback);
}

TEST_F(RecordingTest, AFastBlockIsRecordedAtEachPhysicsStepThatTakesItFarEnough) {
    EnterMill();
    Play(Hit + "wait 2");
    std::map<int, std::vector<float>> times;
    for (const TimelineRecorder::TimelineEvent& event : Engine::timelineRecorder->events) {
        if (event.type == TransformChange) {
            times[event.id].push_back(event.time);
        }
    }
    // Starts well above the limit checked below, so the test fails if no block was recorded moving
    // twice.
    float shortest = 1;
    for (const auto& [id, moves] : times) {
        for (std::size_t i = 1; i < moves.size(); ++i) {
            shortest = std::min(shortest, moves[i] - moves[i - 1]);
        }
    }
    // A piece thrown by the blow goes 0.15 in a single step, of 0.02 seconds or, while the shot is followed, a frame.
    EXPECT_LE(shortest, 0.02f + 0.0001f);
}

TEST_F(RecordingTest, ScoreIsReportedInStepsAndNothingWithoutAnId) {
    EnterMill();
    TimelineRecorder recorder;
    for (int gain = 0; gain < 3; ++gain) {
        // The total goes 300, 600, 900 and one event appears, with the total of 600 in its id
        // field. The last gain of 300 is too small to bring another. Record with id -1 then adds
        // nothing.
        recorder.RecordScore(300);
    }
    recorder.Record(Destroy, -1);
    EXPECT_EQ(recorder.score, 900);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].id, 600);
}

TEST_F(RecordingTest, ABlockGlidesOnlyJustBeforeItsNextRecordedPlace) {
    EnterMill();
    const SceneObject& castle = CurrentSublevel()->Object();
    const int id = castle.Find<CastleBlock>()->id;
    const auto moveTo = [id](float time, float x) {
        const LocalTransformJsonData pose{{x, 0, 0}, Quat()};
        return TimelineRecorder::TimelineEvent{time, TransformChange, id, ToJson(pose).Dump()};
    };
    const auto prepare = [&](std::vector<TimelineRecorder::TimelineEvent> events) {
        return PlaybackEvent::Prepare({0, std::move(events)}, castle, 1 / 60.0f);
    };

    // The block stays at x 0 until 0.2 seconds before its next place is due, then covers the 12
    // units in 12 frames of 1/60 second. Eleven steps are inserted, from x 1 at 1.3 to x 11 at
    // about 1.467, and with the two recorded moves that makes 13 events.
    const std::vector<PlaybackEvent> glide = prepare({moveTo(1, 0), moveTo(1.5f, 12)});
    ASSERT_EQ(glide.size(), 13u);
    for (int step = 1; step <= 11; ++step) {
        EXPECT_NEAR(glide[step].time, 1.3f + (step - 1) / 60.0f, 1e-4);
        EXPECT_NEAR(glide[step].transformData->localPosition.x, step, 1e-4);
    }
    // The moves are 0.01 seconds apart, less than one frame, so there is no room for a step
    // between them.
    EXPECT_EQ(prepare({moveTo(1, 0), moveTo(1.01f, 12)}).size(), 2u);
    // With a SetOnFire event for the same block ahead of them, the two moves gain no steps
    // although a whole second lies between.
    EXPECT_EQ(prepare({{0, SetOnFire, id, ""}, moveTo(1, 0), moveTo(2, 12)}).size(), 3u);
    // An id of 99999, a pose that is not JSON and an event of type 14 are each dropped, leaving
    // nothing to play.
    EXPECT_TRUE(
        prepare({{0, TransformChange, 99999, "{}"}, {0, TransformChange, id, "?"}, {0, TimelineEventType(14), id, ""}})
            .empty());
}

TEST_F(RecordingTest, AnUnusableRecordingIsReportedAndTheBattleGoesOn) {
    const std::pair<std::string, std::string> cases[] = {
        {Uneventful.substr(0, 20), "is damaged"},
        {R"({"sublevels": 3})", "is damaged"},
        {R"({"sublevels": [{"events": []}]})", "too few castles"},
        {R"({"version": 7, "sublevels": [{}, {}]})", "another version"},
    };
    for (const auto& [text, complaint] : cases) {
        // A new capture for each case, opened before the file is offered, so a complaint from an
        // earlier case cannot satisfy this one.
        const Log::Capture log;
        Offer(text);
        EXPECT_TRUE(log.Contains(complaint)) << text;
        EXPECT_TRUE(log.errors.empty());
        EXPECT_FALSE(Engine::opponentPlayback);
    }
    Play("shoot 1.5\nexpect shots == 1");

    const Log::Capture log;
    EXPECT_FALSE(TimelineRecorder::Load("Unplayed"));
    EXPECT_TRUE(log.Contains("no recording of Unplayed"));
}

TEST_F(RecordingTest, CastlesWithAPerchedBirdAreReplayed) {
    for (const std::string level : {"Level_2", "Level_7", "Level_9"}) {
        SCOPED_TRACE(level);
        // The recording comes from the battle won here; entering the level again and opening the
        // overlay then replays it.
        Play("level " + level + "\nfinish\nuntil result == victory 200\nlevel " + level +
             "\noverlay scenes/Duel.json\nwait 2.5");
        ASSERT_TRUE(Engine::opponentPlayback);
        ASSERT_TRUE(Scene::FindObject("OpponentLevels")->Find<BGBird>(Search::All));
        EXPECT_TRUE(runner.WaitUntil([] { return Engine::opponentPlayback->EventsPlayed() > 0; }, 10));
        Play("wait 6");
    }
}

TEST_F(RecordingTest, TenThousandShotsAtOneMomentArePlayedOutOverAFewFrames) {
    const std::string shot =
        R"({"time": 0, "type": 6, "id": 0, "json": "{\"spawnCount\": 1, \"position\": [0, 5, 0], \"velocity\": [0, -1, 0]}"},)";
    std::string events;
    for (int n = 0; n < 10000; ++n) {
        events += shot;
    }
    // Each shot ends in a comma, so this event without one closes the list and keeps the JSON
    // valid.
    events += R"({"time": 0, "type": 7, "id": 0, "json": ""})";
    Offer(R"({"sublevels": [{"events": [)" + events +
          R"(]}, {"events": []}], "ammo_slots": [{"type": 0, "count": 10000}]})");
    ASSERT_TRUE(Engine::opponentPlayback);
    EXPECT_TRUE(runner.WaitUntil([] { return Engine::opponentPlayback->IsPlayedOut(); }, 30));
}

TEST_F(RecordingTest, ADamagedPlaceOrTimeNeitherThrowsABlockOutOfTheWorldNorStopsTheReplay) {
    EnterMill();
    const SceneObject& castle = CurrentSublevel()->Object();
    const CastleBlock& block = *castle.Find<CastleBlock>();
    const int id = block.id;
    const Vec3 stood = castle.ToLocal(block.Position());
    const auto move = [&](float time, Vec3 place) {
        return TimelineRecorder::TimelineEvent{time, TransformChange, id,
                                               ToJson(LocalTransformJsonData{place, Quat()}).Dump()};
    };
    const auto onward = [](float time) { return TimelineRecorder::TimelineEvent{time, NextSublevel}; };
    // Close to the largest float, about 3.4e38, so squaring it for a distance overflows to
    // infinity.
    const Vec3 beyond(3e38f);
    // Each case contains at least one move to where the block stood, which is where it has to end.
    // The times test the playback clock: near 1e7 neighbouring floats are 1 apart, so adding a
    // frame of 1/60 second to such a time would change nothing.
    const std::pair<std::string, std::vector<TimelineRecorder::TimelineEvent>> cases[] = {
        {"a place beyond the world", {move(3, stood), move(3.5f, beyond), onward(4)}},
        {"a time long before the others", {move(-3e38f, stood), move(3, stood), onward(4)}},
        {"a time long after the others", {move(3, stood), move(1e30f, stood), onward(1e30f)}},
        {"a clock that has run for months", {move(1e7f, stood), move(1e7f + 1, stood), onward(1e7f + 2)}},
        {"no move to the next castle", {move(3, stood)}},
    };
    for (const auto& [what, events] : cases) {
        SCOPED_TRACE(what);
        TimelineRecorder recording;
        recording.sublevels = {{0, events}, {1, {}}};
        const Log::Capture log;
        Offer(ToJson(recording).Dump());
        ASSERT_TRUE(Engine::opponentPlayback);
        EXPECT_TRUE(runner.WaitUntil([] { return Engine::opponentPlayback->IsPlayedOut(); }, 20));
        EXPECT_LT(Distance(SurveyOf(Copy(0))[id], stood), 1);
        EXPECT_TRUE(log.errors.empty());
    }
}

TEST_F(RecordingTest, TheFileStaysInItsFolderAndAFailureToWriteIsReported) {
    EnterMill();
    // The slash becomes an underscore in the file name, so the name cannot lead out of the folder.
    Engine::sublevelManager->levelName = "../Escape";
    Engine::timelineRecorder->SaveJson();
    EXPECT_TRUE(fs::exists(folder / ".._Escape_Recording.json"));

    const Log::Capture log;
    // The file just saved is used as if it were a folder, so nothing can be created below it and
    // the write has to fail.
    Settings::Current().recordings_folder = folder / ".._Escape_Recording.json" / "below";
    Engine::timelineRecorder->SaveJson();
    EXPECT_TRUE(log.Contains("was not saved"));
}

TEST_F(RecordingTest, TheReplayLauncherIsACopyOfThePlayersAtRest) {
    fs::create_directories(folder);
    std::ofstream(folder / "PowderMill_Recording.json") << Uneventful;
    for (const bool swinging : {false, true}) {
        SCOPED_TRACE(swinging);
        EnterMill();
        Play("wait 3");
        SceneObject& own = Engine::weaponManager->CurrentWeapon()->Object();
        own.SetLocalScale(1.25f);
        // Read before the taps below, while the arm is still down, to compare the replayed arm
        // with.
        const Quat rest = own.Get<WeaponTrebuchet>()->arm->Object().LocalRotation();
        if (swinging) {
            Play("tap 0.5 0.5\nuntil view == launcher 5\ntap 0.5 0.5\nwait 0.2");
            ASSERT_TRUE(Engine::weaponManager->CurrentWeapon()->IsAiming());
        }
        Play("overlay scenes/Duel.json\nwait 2.2");
        ASSERT_TRUE(Engine::opponentPlayback);
        const WeaponTrebuchetKinematic& replayed = *Scene::Find<WeaponTrebuchetKinematic>();
        // The scale of 1.25 marks the player's launcher. It carries over when that launcher is at
        // rest, but the replayed one has scale 1 if the player was aiming.
        EXPECT_EQ(replayed.Object().LocalScale(), Vec3(swinging ? 1 : 1.25f)) << "whose it is";
        // A quaternion and its negative are the same rotation, hence abs. A dot product of 0.9999
        // allows a difference of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(replayed.arm->Object().LocalRotation(), rest)), 0.9999f) << "its arm is down";
        EXPECT_EQ(replayed.Object().Find<Projectile>(), nullptr);
    }
}

TEST_F(RecordingTest, ReplayedShotsOfEveryKindAreHarmlessAndGoBackToThePoolAsGoodAsNew) {
    Offer(Uneventful);
    WeaponTrebuchetKinematic& launcher = *Scene::Find<WeaponTrebuchetKinematic>();
    const auto flying = [] { return Engine::weaponManager->ammo->FindAll<Projectile>().size(); };
    // Castles catch fire only once the player's battle is under way, so without this a replayed
    // shot that sets fires could go unnoticed.
    Engine::shotsBeenMade = true;
    for (int kind = 0; kind < CardTypeCount; ++kind) {
        SCOPED_TRACE(CardTypeName(CardType(kind)));
        launcher.SetProjectile(CardType(kind), kind % 2 == 0);
        launcher.StartAiming();
        // They land beside the player's castle: a blast would reach it, but their weight does not.
        launcher.Fire({-10, 12, 10}, {6, 0, 0}, 9);
        // The player's second tap must not act on replayed shots: seven are still in flight
        // afterwards and no ammo job is pending.
        Engine::weaponManager->SecondTap();
        runner.Wait(0.1f);
        EXPECT_EQ(flying(), 7u);
        EXPECT_FALSE(Engine::weaponManager->HasAmmoJobs());
        EXPECT_TRUE(runner.WaitUntil([&] { return flying() == 0; }, 5));
    }
    Play("wait 3\nexpect score == 0\nexpect destruction == 0");
    EXPECT_FALSE(launcher.IsAiming());

    // The playback goes first, so that a fire seen afterwards comes from the player's own Inferno
    // shot. It shows that the replays have not left that ammunition harmless.
    Engine::opponentPlayback->Object().Destroy();
    Play("load Stone\nload Inferno\nshoot 1.52");
    EXPECT_TRUE(runner.WaitUntil([] { return FireDecorator::ActiveCount() > 0; }, 10));
}

}  // namespace
}  // namespace pelto
