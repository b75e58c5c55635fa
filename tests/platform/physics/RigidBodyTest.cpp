/*
 * Checks how rigid bodies stand, sleep, fall and react to forces, from single blocks up to castles
 * of three hundred. The large tests record positions with a helper and compare them with the
 * castle as built, or with another run of the same collapse. Runs that are compared exactly
 * destroy their scene and start a fresh physics world before the next begins. Another test hooks
 * the engine's allocator for its own duration to see the largest request. The smaller ones work
 * out an expected velocity or height by hand.
 */
#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <limits>

#include "core/Consts.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace pelto {
namespace {

using RigidBodyTest = PhysicsTest;

// Copies the positions in the order of the bodies, so two lists from castles of the same size can
// be compared index by index. The references must still be live, so call it before the scene is
// destroyed.
std::vector<Vec3> PositionsOf(const std::vector<Ref<RigidBody>>& bodies) {
    std::vector<Vec3> positions;
    for (const Ref<RigidBody>& body : bodies) {
        positions.push_back(body->Position());
    }
    return positions;
}

TEST_F(RigidBodyTest, CastleOfThreeHundredBlocksStandsAndFallsAsleep) {
    Ground();
    // At the default pitch the lintels are 0.1 apart, so the twenty towers can fall asleep
    // independently.
    const auto blocks = Castle(20);
    const std::vector<Vec3> built = PositionsOf(blocks);

    Run(15);
    const double solving = Physics::TimeSpent().engine;
    Run(15);

    // Exact equality is meant: once the castle sleeps, fifteen more seconds must add nothing to
    // the engine's time.
    EXPECT_EQ(Physics::TimeSpent().engine, solving) << "a sleeping castle must cost the engine nothing";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        ASSERT_LT(Distance(blocks[i]->Position(), built[i]), 0.15f);
        ASSERT_TRUE(blocks[i]->IsSleeping());
    }
}

// Touching towers make one island with thousands of contacts, which stays awake while anything moves against one end.
TEST_F(RigidBodyTest, CastleOfOneIslandStandsWhileAnEndOfItIsStruck) {
    Ground();
    const auto blocks = Castle(20, 5);
    const std::vector<Vec3> built = PositionsOf(blocks);
    // Eight light balls arrive half a second apart at heights from 1 to 22, which keeps disturbing
    // the near end.
    for (int ball = 0; ball < 8; ++ball) {
        Ball({-6, 1 + static_cast<float>(ball) * 3, 0}, {6, 0, 0}, 2);
        Run(0.5f);
    }
    Run(15);

    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The two towers nearest the balls, and part of the third, may shift. What lies beyond
        // must be in place and asleep.
        if (built[i].x > 10) {
            ASSERT_LT(Distance(blocks[i]->Position(), built[i]), 0.15f) << "block " << i;
            ASSERT_TRUE(blocks[i]->IsSleeping()) << "block " << i;
        }
    }
}

TEST_F(RigidBodyTest, CollapseRepeatsExactlyInAFreshWorld) {
    const auto collapse = [](int towers) {
        Ground();
        const auto blocks = Castle(towers);
        Ball({-10, 9, 0}, {45, 0, 0}, 60);
        // The positions are taken while the ruin may still be moving, so a difference anywhere in
        // the fall is likely to show.
        Run(3.01f);
        const std::vector<Vec3> positions = PositionsOf(blocks);
        // The objects go first and the world is replaced after them, so the next collapse starts
        // with neither old bodies nor old engine state.
        std::ranges::for_each(Scene::Roots(), &SceneObject::DestroyImmediate);
        Physics::StartFreshWorld();
        return positions;
    };

    const std::vector<Vec3> first = collapse(2);
    // A collapse of another size comes between the two, so anything it left behind in the engine
    // would change the second result.
    collapse(1);

    // Block 14 is the top lintel of the first tower, built at 4 * 6 + 5.5 = 29.5. Without this
    // check, two castles that merely stood still would also compare equal.
    EXPECT_LT(first[14].y, 25) << "the first tower should have come down";
    EXPECT_EQ(collapse(2), first);
}

// Debris and birds move in a world of their own: they land on the ground and are struck by what the game throws, but
// however many there are the castle falls the same, and nothing of the game hears of them.
TEST_F(RigidBodyTest, CosmeticBodiesLandAndAreStruckButChangeNothingOfTheGame) {
    constexpr int CosmeticLayer = 6;
    Physics::SetCosmeticLayers(LayerMask::Of({CosmeticLayer}));
    const auto cosmetic = [&](const Vec3& position) -> RigidBody& {
        RigidBody& body = Block(position);
        body.Object().SetLayer(CosmeticLayer);
        return body;
    };
    const auto collapse = [&](int debris) {
        Ground();
        std::vector<Ref<RigidBody>> game = Castle(2);
        RigidBody& ball = Ball({-10, 9, 0}, {45, 0, 0}, 60);
        // The ball's path is compared along with the blocks, since it is the body that strikes a
        // cosmetic one.
        game.emplace_back(ball);
        const PhysicsProbe& ballHeard = ball.Object().Add<PhysicsProbe>();
        std::vector<Ref<RigidBody>> landing;
        for (int piece = 0; piece < debris; ++piece) {
            // The pieces stand 3 apart and at a depth of 10, well clear of the castle, so they
            // fall straight down and rest at half their height.
            landing.emplace_back(cosmetic({-30 + 3 * static_cast<float>(piece), 3, 10}));
        }
        // This one waits 3 units ahead of the ball at the same height, in the run without debris
        // too. Both start to fall together, so the ball still meets it.
        RigidBody& struck = cosmetic({-7, 9, 0});
        const PhysicsProbe& struckHeard = struck.Object().Add<PhysicsProbe>();
        Run(3.01f);

        for (const Ref<RigidBody>& piece : landing) {
            EXPECT_NEAR(piece->Position().y, 0.5f, 0.05f) << "debris should rest on the ground";
        }
        EXPECT_GT(struck.Position().x, 0) << "the ball should have knocked it away";
        // The report goes one way: the cosmetic body hears of the ball, while the ball must not
        // hear of anything on the cosmetic layer.
        EXPECT_TRUE(std::ranges::any_of(struckHeard.contacts, [&](const Contact& c) { return c.body == &ball; }));
        EXPECT_TRUE(std::ranges::none_of(ballHeard.contacts,
                                         [](const Contact& c) { return c.object->Layer() == CosmeticLayer; }));
        const std::vector<Vec3> positions = PositionsOf(game);
        std::ranges::for_each(Scene::Roots(), &SceneObject::DestroyImmediate);
        Physics::StartFreshWorld();
        return positions;
    };

    const std::vector<Vec3> alone = collapse(0);
    EXPECT_LT(alone[14].y, 25) << "the first tower should have come down";
    // The number of landing pieces must not change a single bit of the game's positions.
    EXPECT_EQ(collapse(1), alone);
    EXPECT_EQ(collapse(7), alone);
}

/// The largest block of memory that the physics engine asked for while it was watched.
class EngineAllocations {
public:
    EngineAllocations() {
        // The record is static and would otherwise carry over from an earlier watch.
        largest = 0;
        // Bullet takes one pair of functions for the whole process. Memory handed out here may be
        // freed after the watch ends, which works because its default also releases with free.
        btAlignedAllocSetCustom(Allocate, std::free);
    }
    // Null restores Bullet's default functions.
    ~EngineAllocations() { btAlignedAllocSetCustom(nullptr, nullptr); }
    // A copy would take the hook away when it was destroyed, while the first watcher still relied
    // on it.
    EngineAllocations(const EngineAllocations&) = delete;
    EngineAllocations& operator=(const EngineAllocations&) = delete;

    // Static because Bullet's hook is a plain function with no place for an object pointer.
    static inline std::size_t largest = 0;

private:
    // Records the largest single request rather than a total, since one pool growing shows up as
    // one large block.
    static void* Allocate(std::size_t size) {
        largest = std::max(largest, size);
        return std::calloc(1, size);
    }
};

// Pools that grew in the middle of a collapse would be copied into fresh memory there, and that frame would stutter.
TEST_F(RigidBodyTest, CastleComesDownInTheRoomThatTheWorldStartedWith) {
    constexpr std::size_t LargestWhileFalling = 64 * 1024;
    // The watch opens before anything is built, so the making of the castle has to keep to the
    // limit as well as its fall.
    const EngineAllocations allocations;
    Ground();
    Castle(20, 5);
    Run(0.5f);
    // Six heavy balls at heights from 1 to 26 strike the end of a castle 30 high almost at once.
    for (int ball = 0; ball < 6; ++ball) {
        Ball({-6, 1 + static_cast<float>(ball) * 5, 0}, {60, 0, 0}, 50);
    }
    Run(3);

    EXPECT_LT(EngineAllocations::largest, LargestWhileFalling);
}

TEST_F(RigidBodyTest, SleepingBlockFallsHoweverItsSupportGoes) {
    // Each way takes the support from under a sleeping block by a different route, and each has to
    // wake the sleeper.
    const std::pair<const char*, void (*)(SceneObject&)> ways[] = {
        {"destroyed", [](SceneObject& post) { post.Destroy(); }},
        {"deactivated", [](SceneObject& post) { post.SetActive(false); }},
        {"collider off", [](SceneObject& post) { post.Get<Collider>()->SetEnabled(false); }},
        {"made a trigger", [](SceneObject& post) { post.Get<Collider>()->SetTrigger(true); }},
        {"re-layered", [](SceneObject& post) { post.SetLayer(Consts::IgnoreCollisionID); }},
        {"moved",
         [](SceneObject& post) {
             post.Translate({0, 0, 20});
         }},
        {"shrunk", [](SceneObject& post) { post.SetLocalScale(0); }},
    };
    Ground();
    float x = 0;
    for (const auto& [name, remove] : ways) {
        for (const bool isScenery : {false, true}) {
            x += 10;
            // The post is tried as plain scenery and as a body of its own, for removing either
            // must wake what rests on it. Its top is at 4, so the lintel's centre starts at 4.5.
            SceneObject& post = isScenery ? Box({x, 2, 0}, {1, 4, 1}) : Block({x, 2, 0}, {1, 4, 1}).Object();
            RigidBody& lintel = Block({x, 4.5f, 0}, {4, 1, 1});
            // An awake lintel would fall in any case, so the test means something only once it
            // sleeps.
            ASSERT_TRUE(RunUntil([&] { return lintel.IsSleeping(); }));

            remove(post);
            Run(1);

            EXPECT_LT(lintel.Position().y, 3) << name << (isScenery ? " (scenery)" : "");
        }
    }
}

TEST_F(RigidBodyTest, ForceActsForOneWholeStepOfAnyLength) {
    Physics::SetGravity({});
    for (const float step : {0.02f, 0.011f, 0.03f}) {
        Clock::SetPhysicsStep(step);
        RigidBody& body = Ball({0, step * 1000, 0}, {}, 4);
        Run(0.1f);

        body.AddForce({200, 0, 0});
        body.AddForce({0, 0, 8}, ForceMode::Impulse);
        // Many steps pass, so a force that stayed on would give far too much speed. Acting for one
        // step of 0.02, it gives 200 / 4 * 0.02 = 1. The impulse gives 8 / 4 = 2 whatever the
        // step.
        Run(0.2f);

        EXPECT_NEAR(body.Velocity().x, 50 * step, 1e-4f);
        EXPECT_NEAR(body.Velocity().z, 2, 1e-4f);
    }
}

TEST_F(RigidBodyTest, ExplosionFadesToItsRadiusAndLiftsWhatIsAtItsCentre) {
    // Distance counts from the nearest surface: a block centred at 5.5 is 5 away and gets half of
    // 10, while one at -11 is 10.5 away and gets nothing. At the centre there is no direction
    // outwards, so the push goes up.
    const std::pair<Vec3, Vec3> cases[] = {{{5.5f, 0, 0}, {5, 0, 0}}, {{-11, 0, 0}, {}}, {{}, {0, 10, 0}}};
    for (const auto& [position, velocity] : cases) {
        RigidBody& block = Block(position);
        block.AddExplosionForce(10, {}, 10, ForceMode::Impulse);
        EXPECT_LT(Distance(block.Velocity(), velocity), 1e-4f);
    }
}

TEST_F(RigidBodyTest, ConstraintsKeepABlockInItsPlane) {
    Ground();
    RigidBody& block = Block({0, 2, 0}, {1, 4, 1});
    block.SetConstraints(RigidBodyConstraints::FreezePositionZ | RigidBodyConstraints::FreezeRotationX |
                         RigidBodyConstraints::FreezeRotationY);
    // The ball flies aslant and hits off the middle, which would push the block in depth and spin
    // it if the constraints did not hold.
    Ball({-3, 3.5f, -1.5f}, {20, 0, 8}, 3);

    Run(3);

    EXPECT_LT(block.Position().y, 1);
    EXPECT_NEAR(block.Position().z, 0, 1e-3f);
    EXPECT_NEAR(block.Object().Forward().z, 1, 1e-3f);
}

TEST_F(RigidBodyTest, ChildCollidersMakeOneBodyUntilTheyAreTakenAway) {
    Ground();
    RigidBody& table = Block({0, 5, 0});
    SceneObject& leg = Box({0, 3.5f, 0}, {3, 2, 3}, &table.Object());
    // The centre is weighted by volume: 1 for the cube at 5 and 18 for the leg at 3.5, which gives
    // about 3.58.
    EXPECT_NEAR(table.WorldCenterOfMass().y, (5 + 18 * 3.5f) / 19, 1e-3f);
    Run(2);
    // The leg is 2 high and the cube's centre is 0.5 above it. Once the leg is taken away, the
    // cube drops to 0.5.
    EXPECT_NEAR(table.Position().y, 2.5f, 0.05f);

    leg.SetParent(nullptr);
    leg.SetPosition({20, 10, 0});
    Run(2);

    EXPECT_NEAR(table.Position().y, 0.5f, 0.05f);
    EXPECT_EQ(leg.Position().y, 10) << "with no body above it, it is scenery";
}

TEST_F(RigidBodyTest, FreeChildGoesItsOwnWayAndKinematicChildRidesAlong) {
    Physics::SetGravity({});
    RigidBody& free = Block({0, 5, 0});
    RigidBody& rider = Block({0, 10, 0});
    RigidBody& carrier = Ball({}, {10, 0, 0});
    rider.SetKinematic(true);
    free.Object().SetParent(&carrier.Object());
    rider.Object().SetParent(&carrier.Object());

    Run(1);

    // A dynamic child is moved by physics alone, so its parent's motion does not drag it along; a
    // kinematic one keeps its place relative to the parent.
    EXPECT_NEAR(free.Position().x, 0, 0.01f);
    EXPECT_NEAR(rider.Position().x, 10, 0.1f);
}

TEST_F(RigidBodyTest, DrawnMotionIsEvenThoughFramesAndSubstepsAreNot) {
    Physics::SetGravity({});
    const SceneObject& ball = Ball({}, {60, 0, 0}).Object();
    Run(0.1f);
    for (int frame = 0; frame < 6; ++frame) {
        // Column 3 of the matrix holds the translation. At 60 units a second, the drawn position
        // has to advance by 1 in every frame, however many physics steps fall into it.
        const float before = ball.DrawMatrix()[3].x;
        Run();
        EXPECT_NEAR(ball.DrawMatrix()[3].x - before, 1, 0.01f);
    }
}

TEST_F(RigidBodyTest, ContinuousCollisionStopsAVeryFastBall) {
    Box({20, 0, 0}, {0.25f, 50, 50});
    RigidBody& ball = Ball({0.9f, 0, 0}, {600, 0, 0});
    // At this speed the ball passes through the wall's 0.25 in less than half a millisecond, so
    // checking only where each step ends could miss the wall altogether.
    ball.SetContinuousCollision(true);
    const auto& probe = ball.Object().Add<PhysicsProbe>();

    Run(0.2f);

    EXPECT_LT(ball.Position().x, 20);
    EXPECT_EQ(probe.contacts.size(), 1u);
}

TEST_F(RigidBodyTest, AbsurdValuesHarmNothingElse) {
    Ground();
    RigidBody& bystander = Block({300, 0.5f, 0});
    for (const float bad : {0.0f, -1.0f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        const Vec3 away(0, -2e4f, 0);
        // Values of 2 and above become NaN here, and so does NaN itself, as it fails the
        // comparison. A scale of 1e30 would otherwise make a real box large enough to reach the
        // bystander.
        Block(away).Object().SetLocalScale({bad < 2 ? bad : std::nanf(""), 1, 1});
        Block(Vec3(0, 3, 0)).Object().SetPosition(Vec3(bad));
        Ball({0, 5, 0}, Vec3(bad, 0, 0), bad).AddTorque(Vec3(bad));
        Ball({0, 7, 0}, {}).AddForce(Vec3(0, bad, 0));
        // The radius is limited in the same way, for a huge capsule would also touch everything.
        Ball({0, 9, 0}, {}).Object().Add<CapsuleCollider>().SetRadius(bad < 2 ? bad : std::nanf(""));
        Block({0, 11, 0}).Object().Add<MeshCollider>().SetPoints({Vec3(bad), Vec3(0), Vec3(1)});
        Physics::OverlapSphere(Vec3(bad), bad);
        Physics::SphereCast({Vec3(0, 4, 0), Vec3(bad)}, bad, bad);
        Run(0.3f);
    }
    Run(1);

    EXPECT_LT(Distance(bystander.Position(), {300, 0.5f, 0}), 0.05f);
    // One body with a value that is not finite could spread it through contacts, so every body
    // left in the scene is checked, not just the bystander.
    for (const RigidBody* body : Scene::FindAll<RigidBody>()) {
        EXPECT_TRUE(IsFinite(body->Velocity()) && IsFinite(body->AngularVelocity()));
    }
}

}  // namespace
}  // namespace pelto
