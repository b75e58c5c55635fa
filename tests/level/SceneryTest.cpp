/*
 * Plays whole castles through the game's command language and then checks the scenery around the
 * fight: birds, flocks, swaying plants, wind, day and night landscapes, seasonal decor and the
 * torch. A test enters a level, advances it with Play or Enter, and reads the live scene, mostly
 * through one lookup for the current castle and one for the tagged landscape. Settings such as the
 * torch or a sky colour go in before the step that reads them, so the order inside a test matters.
 * Objects that may die during a run are held in a Ref, which reads as false once they are gone.
 */
#include <optional>
#include <set>

#include "castle/ground/GroundPlatform.h"
#include "castle/ground/PlatformBounds.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/utils/ObjectExtensions.h"
#include "level/birds/BGBird.h"
#include "level/birds/BirdFlock.h"
#include "level/scenery/AlphaDaylightAdjuster.h"
#include "level/scenery/BGDecor.h"
#include "level/scenery/BGEnvironment.h"
#include "level/scenery/ChangingWind.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "tests/support/BattleTest.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

class SceneryTest : public BattleTest {
protected:
    // The wait belongs to the setup: callers look up flock birds and note positions straight after
    // it, so the birds have to be there by then.
    void EnterAviary() { Play("skip-tutorials\nlevel-file levels/Aviary.castle\nwait 3"); }

    template <class T>
    static T* InCastle() {
        // Looks in the castle of the moment, so the same call finds another object once the battle
        // has moved on to the next castle.
        return CurrentSublevel()->Object().Find<T>();
    }

    // Takes the first tagged object. While one landscape fades into the next there can be two, so
    // a test that changes castles waits for the old one to go before it calls this again.
    static SceneObject& Landscape() { return *Scene::FindTagged(Consts::BGTag).at(0); }

    /// The mean colour of a row of the picture, over the part of the screen that no control covers.
    static Vec3 RowColour(const Bitmap& frame, int row) {
        Vec3 sum(0);
        // Samples from one eighth to three quarters of the width. In a frame 1280 pixels wide
        // these are columns 160 to 959, so the sum is divided by 800.
        const int left = frame.width / 8;
        const int right = frame.width * 3 / 4;
        for (int x = left; x < right; ++x) {
            sum += Vec3(frame.At(x, row));
        }
        return sum / static_cast<float>(right - left);
    }
};

TEST_F(SceneryTest, APerchedBirdSitsStillThroughAShotThatLandsWellClearOfIt) {
    EnterAviary();
    // The second pass runs in the next castle: the hit leaves no units, and the wait at the end of
    // the pass gives the game time to move on before the bird is looked up again.
    for (const char* castle : {"first", "second"}) {
        SCOPED_TRACE(castle);
        const Ref<BGBird> bird = InCastle<BGBird>();
        ASSERT_TRUE(bird);
        const Vec3 perch = bird->Position();
        Play("wait 8");
        EXPECT_LT(Distance(bird->Position(), perch), 0.01f);

        Play(Hit + "until units == 0\nwait 1.5");
        // The bird is checked again because the shot could have removed it, and its position may
        // only be read while it exists.
        ASSERT_TRUE(bird);
        EXPECT_LT(Distance(bird->Position(), perch), 0.01f);
        Play("wait 6");
    }
}

TEST_F(SceneryTest, APerchedBirdTakesFlightWhenItsPerchFallsAwayBeneathIt) {
    Play("skip-tutorials\nlevel-file levels/Roost.castle\nwait 6");
    const Ref<BGBird> bird = InCastle<BGBird>();
    ASSERT_TRUE(bird);
    const Vec3 perch = bird->Position();
    Play("wait 4");
    EXPECT_LT(Distance(bird->Position(), perch), 0.01f) << "a tower settling is no fall";

    // An explosion is no shot, so only the tower's fall can frighten the bird off.
    Play(Concat("blast ", perch.x, " 1 5\nwait 2"));
    ASSERT_TRUE(bird);
    // Calm birds stay within 0.01 of their perch, so a distance of 3 cannot come from the tower's
    // settling.
    EXPECT_GT(Distance(bird->Position(), perch), 3);
}

TEST_F(SceneryTest, FlocksKeepCrossingWithoutPilingUp) {
    EnterAviary();
    const BirdFlock& flock = *Landscape().Find<BirdFlock>();
    const Ref<BGBird> first = flock.Object().Find<BGBird>();
    ASSERT_TRUE(first);
    const float start = first->Position().x;
    Play("wait 3");
    EXPECT_GT(std::abs(first->Position().x - start), 10);
    // A bird that has crossed may be destroyed or merely stopped, so either one ends the wait.
    EXPECT_TRUE(runner.WaitUntil([&] { return !first || !first->IsRunning(); }, 90));

    Play("wait 60");
    const auto flying = static_cast<float>(flock.Object().FindAll<BGBird>().size());
    EXPECT_GT(flying, 0);
    // The limit leaves room for one largest spawn on top of max_alive_birds. With a limit of 12
    // and spawns of up to 5, say, 17 birds would still pass.
    EXPECT_LE(flying, flock.max_alive_birds + flock.spawn_count.max);
}

TEST_F(SceneryTest, FlockBirdsCrossTheViewUpright) {
    EnterAviary();
    const SceneObject& flock = Landscape().Find<BirdFlock>()->Object();
    std::set<const BGBird*> seen;
    // 720 steps of 0.0167 s make about 12 seconds, with the birds looked up afresh at each step
    // because they come and go.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        for (const BGBird* bird : flock.FindAll<BGBird>()) {
            // The bird's own up axis keeps a positive height until it tilts past 90 degrees, so
            // banking passes and flying upside down fails.
            ASSERT_GT((bird->Rotation() * Axis::Up).y, 0) << "frame " << frame;
            seen.insert(bird);
        }
        Play("wait 0.0167");
    }
    // Without this count the loop would also pass with no birds at all. The stored pointers are
    // only compared, as the birds behind them may be gone.
    EXPECT_GT(seen.size(), 2);
}

TEST_F(SceneryTest, RestingBirdsFirstShowOffOnlyAfterTheirWait) {
    EnterAviary();
    std::vector<Ref<BGBird>> birds;
    for (int n = 0; n < 10; ++n) {
        // The birds are placed by hand, ten apart from x = 0 to x = 90, and initialised here, so
        // their waits begin together.
        BGBird& bird = *Scene::Instantiate(Template::Named("PerchedBird"), {10.0f * n, 40, 60}, Quat())->Get<BGBird>();
        bird.Init();
        birds.emplace_back(bird);
    }
    const auto showing = [&] {
        return std::ranges::count_if(
            birds, [](const Ref<BGBird>& bird) { return bird->Object().Find<Animator>()->StateName() != "idle"; });
    };
    // Checks before each step and stops 0.1 s short of the delay, so rounding in the added steps
    // does not carry the last check past the moment when a bird may start.
    for (float waited = 0; waited < birds.front()->behaviour_change_delay - 0.1f; waited += 0.1f) {
        ASSERT_EQ(showing(), 0) << waited;
        Play("wait 0.1");
    }
    EXPECT_TRUE(runner.WaitUntil([&] { return showing() > 0; }, 1));
}

TEST_F(SceneryTest, PlantsSwayOutOfStepUnlessStillAndTheWindShifts) {
    Enter("ammo Stone\ngoal defenders required\ncastle barren\n" + Bystander +
          "  decor DecorPine x=-9\n  decor DecorPine x=-18\n  decor DecorPine x=-27 still\n");
    const std::vector<BGDecor*> plants = CurrentSublevel()->Object().FindAll<BGDecor>();
    ASSERT_EQ(plants.size(), 3);
    // The sideways part of the plant's up axis: 0 when upright, and about 0.02 for a lean of a
    // little over one degree.
    const auto lean = [&](int plant) { return (plants[plant]->Rotation() * Axis::Up).x; };
    const float wind = ChangingWind::instance->current_wind;
    std::set<float> leans;
    float widestGap = 0;
    for (int second = 0; second < 15; ++second) {
        Play("wait 1");
        leans.insert(lean(0));
        widestGap = std::max(widestGap, std::abs(lean(0) - lean(1)));
        // The third plant is the one declared still. This relies on FindAll giving the plants in
        // the order in which the castle lists them.
        EXPECT_EQ(lean(2), 0);
    }
    // The set is ordered, so its last and first entries are the furthest leans of the first plant,
    // and their difference is the width of its sway.
    EXPECT_GT(*leans.rbegin() - *leans.begin(), 0.02f);
    EXPECT_GT(widestGap, 0.01f);
    EXPECT_NE(ChangingWind::instance->current_wind, wind);
}

TEST_F(SceneryTest, PlantingLeavesTheSharedRandomNumbersAlone) {
    std::set<float> next;
    for (const std::string castle : {"castle barren\n", "castle\n"}) {
        runner.StartGame();
        Enter("ammo Stone\ngoal defenders required\n" + castle + Bystander);
        // Draws the next shared random number after each castle is built. One value remains in the
        // set only if StartGame brings back the same sequence and the two castles took equally
        // many numbers from it.
        next.insert(CosmeticRandom::Value());
    }
    EXPECT_EQ(next.size(), 1);
}

TEST_F(SceneryTest, TheNextCastlesLandscapeTakesOverWithItsOwnWindAndLeaves) {
    EnterAviary();
    const Ref<SceneObject> meadow = &Landscape();
    const auto green = InCastle<BGDecor>()->Get<MeshRenderer>()->SharedMaterial();

    // The view is waited for in two steps, since waiting for the castle view alone could end
    // before the change of castles has begun.
    Play(Hit + "until view == between\nuntil view == castle");
    EXPECT_TRUE(runner.WaitUntil([&] { return !meadow; }, 10));
    EXPECT_EQ(Scene::FindTagged(Consts::BGTag).size(), 1);
    EXPECT_TRUE(Landscape().Get<BGEnvironment>()->nightBG);
    // Both landscapes exist for a while, so the end of the old one must not clear or keep the
    // shared wind that the new one has taken over.
    EXPECT_EQ(ChangingWind::instance.Get(), Landscape().Get<ChangingWind>());
    EXPECT_NE(InCastle<BGDecor>()->Get<MeshRenderer>()->SharedMaterial(), green);
    // The second landscape is laid a little under the first, so that the two grounds never fight as one fades.
    const GroundPlatform& ground = *Landscape().Find<GroundPlatform>();
    for (const SceneObject* part : {ground.groundQuad.Get(), ground.castleSpot.Get(), ground.trebuchetSpot.Get()}) {
        EXPECT_FLOAT_EQ(part->Position().y, -0.02f) << part->Name();
    }
}

TEST_F(SceneryTest, OnlyTheSeasonDressesTheTitleAndTheCastles) {
    // The plain pass has to come first: the festive command is given in the second pass and is not
    // taken back.
    for (const bool festive : {false, true}) {
        SCOPED_TRACE(festive);
        Play(festive ? "festive\nscene WelcomeScreen" : "");
        EXPECT_EQ(Scene::FindObject("Scenery")->At("Season")->IsActive(), festive);
        EnterAviary();
        for (const char* name : {"DecorFestiveTree", "GiftBox"}) {
            EXPECT_EQ(CurrentSublevel()->Object().FindObject(name) != nullptr, festive) << name;
        }
    }
}

TEST_F(SceneryTest, APooledEffectIsDimmedOnlyOnceByNight) {
    Enter("ammo Stone\ngoal defenders required\ncastle bg=DesertNight\n" + Bystander);
    SceneObject& effect = Scene::Create("Glow");
    const Image& image = effect.Add<Image>();
    effect.Add<AlphaDaylightAdjuster>();
    // The effect is switched on twice, as a pool would do. Halving its alpha at each activation
    // would leave 0.25 or less instead of 0.5.
    for (const bool active : {false, true, false, true}) {
        effect.SetActive(active);
    }
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
}

TEST_F(SceneryTest, NoLineOfAnotherColourRunsAlongTheFrontOfTheGround) {
    // From the field over its lip to the row of stones in front of it, the ground is one material, so the picture only
    // grows a little darker or lighter there. A strip of its own colour differs from the field by far more.
    constexpr float MostChange = 45;
    for (const char* landscape :
         {"BlueSky", "BlueSkyNight", "Bog", "BogNight", "Desert", "DesertNight", "Islands", "IslandsNight", "Mountain",
          "MountainNight", "Snow", "SnowNight", "Volcano", "VolcanoNight"}) {
        for (const bool torch : {false, true}) {
            // The torch is set before the castle is entered, so the landscape comes up already lit
            // for it.
            Engine::GameState().ui.lights_on = torch;
            Enter(Concat("ammo Stone\ngoal defenders required\ncastle bg=", landscape, "\n", Bystander));
            const Bounds ground = Landscape().Find<PlatformBounds>()->Get<MeshRenderer>()->WorldBounds();
            const Camera& camera = *Camera::Main();
            const Vec3 front(camera.Object().Position().x, ground.max.y, ground.min.z);
            // Screen heights count from the bottom and picture rows from the top, so the height is
            // turned over: in a picture 720 rows high, a height of 200 becomes row 519.
            const int edge = Screen::Height() - 1 - static_cast<int>(camera.WorldToScreen(front).y);
            const Bitmap frame = Graphics::Capture();
            // The reference row lies 14 rows up in the field, outside the 21 rows compared with
            // it.
            const Vec3 field = RowColour(frame, edge - 14);
            for (int row = edge - 10; row <= edge + 10; ++row) {
                EXPECT_LT(Distance(RowColour(frame, row), field), MostChange)
                    << landscape << (torch ? " with the torch on" : "") << ", " << row - edge << " rows below the edge";
            }
        }
    }
}

TEST_F(SceneryTest, TheTorchRecoloursEveryEdgeOfTheGroundAndNothingElse) {
    Play("scene scenes/NightEdges.json");
    BGEnvironment& environment = *Scene::Find<BGEnvironment>();
    const auto tintOf = [&](std::string_view path) {
        return environment.Object().At(path)->Get<MeshRenderer>()->Tint();
    };
    // Starting with the torch on and returning to it checks the change in both directions, so a
    // tint that is set only once would fail.
    for (const bool torch : {true, false, true}) {
        environment.SwitchLights(torch);
        const Color wanted = torch ? environment.edge_color_under_lights : environment.edge_color_no_lights;
        EXPECT_EQ(environment.lights->IsActiveSelf(), torch);
        EXPECT_EQ(tintOf("Ground/platform_edge"), wanted) << torch;
        EXPECT_EQ(tintOf("Ground/Far/platform_edge"), wanted) << "not shown yet, but ready when it is";
        EXPECT_EQ(tintOf("Ground/Field"), *Color::Parse("#62b83a")) << "the field keeps its own colour";
    }
}

TEST_F(SceneryTest, SmokePuffsAreDimmedAtNight) {
    for (const auto& [landscape, share] : {std::pair{"Desert", 1.0f}, {"DesertNight", 0.5f}}) {
        Enter(Concat("ammo Stone\ngoal defenders required\ncastle bg=", landscape, "\n", Bystander));
        for (const char* name : {"Puff4SemiTransp", "HugePuff", "SplitPuff"}) {
            const SceneObject* puff = EffectFactory::Create(name, Vec3(0), false, 1);
            ASSERT_TRUE(puff) << name;
            const auto* smoke = puff->Find<AlphaDaylightAdjuster>()->Get<ParticleSystem>();
            // The alpha is read from the template after the effect was made. If dimming wrote into
            // the template, this value would be halved too and the night comparison would fail.
            const float authored =
                Template::Named(name)->Find<AlphaDaylightAdjuster>(Search::All)->Get<ParticleSystem>()->color.max.a;
            EXPECT_FLOAT_EQ(smoke->color.max.a, authored * share) << landscape << " " << name;
        }
    }
}

TEST_F(SceneryTest, AMalformedSkyColourGivesTheLandscapesOwn) {
    EnterAviary();
    BGEnvironment& environment = *Landscape().Find<BGEnvironment>();
    CurrentSublevel()->override_sky_color = true;
    // The valid red comes first and takes the blue down to 0, so the unreadable text has to bring
    // the landscape's own blue back and cannot pass by leaving the light as it was.
    for (const auto& [text, blue] : {std::pair{"#ff0000", 0.0f}, {"dusk", environment.skyColor.b}}) {
        CurrentSublevel()->sky_color = text;
        environment.UpdateEnvironment();
        EXPECT_FLOAT_EQ(Lighting::Current().ambientSky.b, blue) << text;
    }
}

TEST_F(SceneryTest, AFlockBirdInTheWayOfAShotDiesInAPuffOfFeathersAndTheShotFliesOn) {
    EnterAviary();
    SceneObject& flock = Landscape().Find<BirdFlock>()->Object();
    BGBird& bird = *flock.Find<BGBird>();
    Play("shoot 1.52\nwait 0.3");
    const Projectile* shot = Scene::Find<Projectile>();
    ASSERT_TRUE(shot);
    const Vec3 velocity = shot->Get<RigidBody>()->Velocity();
    // A paused bird stays where it is put. It is set where the shot will be in 0.1 s, and the wait
    // of 0.2 s covers the meeting.
    bird.paused = true;
    bird.Object().SetPosition(shot->Position() + velocity * 0.1f);

    Play("wait 0.2");
    EXPECT_FALSE(bird.Object().IsActive());
    const SceneObject* feathers = flock.FindObject("Feathers");
    ASSERT_TRUE(feathers);
    EXPECT_TRUE(feathers->IsActive());
    // Comparing unit vectors leaves speed out. A distance of 0.1 allows a turn of just under 6
    // degrees.
    EXPECT_LT(Distance(Normalized(shot->Get<RigidBody>()->Velocity()), Normalized(velocity)), 0.1f);
}

TEST_F(SceneryTest, AShotThatStrikesAPerchedBirdsBodyKillsItAndFliesOnToTheDefenderBehind) {
    Play("skip-tutorials\nlevel-file levels/Perch.castle\nwait 3");
    const Ref<BGBird> bird = InCastle<BGBird>();
    ASSERT_TRUE(bird);
    SceneObject& castle = CurrentSublevel()->Object();
    // Without its trigger only a shot that meets the bird's body can kill it.
    const std::vector<Collider*> colliders = bird->Object().GetAll<Collider>();
    // The bird carries its solid body first and its trigger last, and the lines below tell them
    // apart by that order alone.
    ASSERT_EQ(colliders.size(), 2u);
    ASSERT_FALSE(colliders.front()->IsTrigger());
    colliders.back()->SetEnabled(false);

    // The shot's course just before it meets the bird, and just after.
    Ref<Projectile> shot;
    std::optional<Vec3> before, after;
    runner.AddFrameHook([&] {
        if (!shot) {
            // Until the bird dies, each frame overwrites the earlier velocity; the first frame
            // after that fills the later one, which then stays. Together they bracket the strike.
            shot = Scene::Find<Projectile>();
        } else if (bird && bird->Object().IsActive()) {
            before = shot->Get<RigidBody>()->Velocity();
        } else if (!after) {
            after = shot->Get<RigidBody>()->Velocity();
        }
    });
    Play("shoot 1.52\nuntil birds == 0 2\nwait 0.05");
    const SceneObject* feathers = castle.FindObject("Feathers");
    ASSERT_TRUE(feathers);
    EXPECT_TRUE(feathers->IsActive());
    ASSERT_TRUE(shot && before && after);
    EXPECT_LT(Distance(Normalized(*after), Normalized(*before)), 0.1f) << "a bird is too light to turn a shot aside";
    EXPECT_GT(Length(*after), 0.8f * Length(*before));
    // No second shot is fired, so the defender has to fall to the one that went through the bird.
    Play("until units == 0 3");
}

TEST_F(SceneryTest, AFrightenedBirdSwitchesOffItsBodyAndKeepsItsTrigger) {
    Play("skip-tutorials\nlevel-file levels/Perch.castle\nwait 3");
    BGBird& bird = *InCastle<BGBird>();
    bird.FlyAway();
    const std::vector<Collider*> colliders = bird.Object().GetAll<Collider>();
    ASSERT_EQ(colliders.size(), 2u);
    // As the body is the first collider and the trigger the last, a template that lists them the
    // other way round would turn both results over.
    EXPECT_FALSE(colliders.front()->IsEnabled());
    EXPECT_TRUE(colliders.back()->IsEnabled());
}

}  // namespace
}  // namespace pelto
