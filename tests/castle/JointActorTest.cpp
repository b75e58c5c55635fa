/*
 * Raises small castles from text layouts and checks the joints between their blocks: which bodies
 * a placed joint accepts, what falls when a holder is crushed, how a motor turns, when a rope
 * snaps and how two records share a joint. A test names its blocks and joints in the layout, looks
 * them up again in the scene and lets physics run before it measures. Actors are held through Ref,
 * so that a test can ask whether one still exists after the simulation has removed it.
 */
#include "castle/blocks/CastleBlock.h"
#include "castle/joints/FixedJointActor.h"
#include "castle/joints/JointConnection.h"
#include "castle/joints/RopeJointActor.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/LevelTest.h"

namespace pelto {

namespace {

class JointActorTest : public LevelTest {
protected:
    // Sets wallJoint before Init, then runs a frame. The Ref is taken before that frame, so it
    // reads as empty if the actor has removed itself by the end of it.
    static Ref<FixedJointActor> PlaceJoint(const Vec3& position, bool wallJoint) {
        auto* actor = Scene::Instantiate(Template::Named("Joint"), position, Quat())->Get<FixedJointActor>();
        actor->wallJoint = wallJoint;
        actor->Init();
        const Ref<FixedJointActor> placed = actor;
        Run();
        return placed;
    }
};

TEST_F(JointActorTest, APlacerJoinsOnlyWhenItFindsJustEnoughBodies) {
    RaiseCastle("Block x=-1 mirror\nPlank y=2 w=4 d=2\nDefender x=9");
    EXPECT_FALSE(PlaceJoint({0, 2, 0}, false)) << "three bodies";
    EXPECT_FALSE(PlaceJoint({0, 1, 0}, true)) << "two bodies for a wall joint";
    EXPECT_FALSE(PlaceJoint({0, 9, 0}, false)) << "none";
    EXPECT_TRUE(PlaceJoint({0, 1, 0}, false));

    // This spot touches one block and the ground, so the ground's kinematic body fills the second
    // slot. The block then has two joints: this one and the one from the placer that succeeded
    // just above.
    const auto grounded = PlaceJoint({-1.2f, 0, 0}, false);
    ASSERT_TRUE(grounded);
    EXPECT_EQ(grounded->slots.First(), BlockNamed("Block").Body());
    EXPECT_TRUE(grounded->slots.Second()->IsKinematic());
    EXPECT_EQ(BlockNamed("Block").JointCount(), 2);
}

TEST_F(JointActorTest, WhatIsWeldedOrHungFallsWhenItsHolderIsCrushed) {
    for (const std::string held : {"Plank x=3 y=9 w=4 weld=top", "Plank hang=top w=4 ropes=2"}) {
        SCOPED_TRACE(held);
        const Sublevel& castle = RaiseCastle("Block @top y=8.5 weld=world\n" + held + "\nDefender x=20");
        const Ref<CastleBlock> plank = BlockNamed("Plank");
        // The plank has to survive its fall, or there would be nothing left to ask for its
        // position and joint count.
        plank->unbreakable = true;
        Run(3);
        EXPECT_LT(castle.Drift(), 0.1f);
        EXPECT_GT(plank->JointCount(), 0);

        BlockNamed("Block").DestroyBlock();
        Run(2);
        EXPECT_LT(plank->Position().y, 1);
        EXPECT_EQ(plank->JointCount(), 0);
        EXPECT_FALSE(Scene::Find<JointActor>());
        EXPECT_FALSE(Scene::Find<JointConnection>());
    }
}

TEST_F(JointActorTest, AMotorTurnsItsSecondBodyAtItsSpeed) {
    RaiseCastle("Block @wall y=8 z=3 weld=world\nPlank y=8.65 d=1 hinge=wall motor=90\nDefender x=20");
    Run(3);
    // The body reports radians per second while the layout gives degrees. The sign is dropped
    // because the direction of the turn is not under test.
    EXPECT_NEAR(std::abs(glm::degrees(BlockNamed("Plank").Body()->AngularVelocity().z)), 90, 2);
    EXPECT_TRUE(BlockNamed("Plank").SkipDrag());
}

TEST_F(JointActorTest, ARopeToAFixedSpotFollowsItsLoadAndSnapsWhenTooLong) {
    RaiseCastle("Block @load x=5 y=9\nrope from=load to=here y=10\nDefender x=20");
    const Ref<RopeJointActor> rope = Scene::Find<RopeJointActor>();
    Run(0.7f);
    EXPECT_EQ(rope->End2Transform()->Position(), Vec3(0, 10, 0));
    EXPECT_LT(rope->End1Transform()->Position().y, 8);
    EXPECT_NEAR(Distance(rope->End1Transform()->Position(), {0, 10, 0}), 4, 0.1f);

    // The rope is about 4 long here, so a limit of 3.5 is already exceeded when it is switched on,
    // and the load must lose its joint along with the rope.
    rope->enableLengthLimit = true;
    rope->maxLength = 3.5f;
    Run(0.1f);
    EXPECT_FALSE(rope);
    EXPECT_EQ(BlockNamed("Block").JointCount(), 0);
}

TEST_F(JointActorTest, DelayedRecordsOfATemplateShareOneJoint) {
    SceneObject& pair = Build(R"({"children": [
        {"name": "A", "components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}, "JointConnection": {"otherBody": "../B", "delayed": true}}},
        {"name": "B", "position": [1, 0, 0], "components": {"RigidBody": {}, "BoxCollider": {}, "JointConnection": {"otherBody": "../A", "delayed": true}}}]})");
    for (JointConnection* record : pair.FindAll<JointConnection>()) {
        record->CreateDelayedJoint();
    }
    Run(1);
    EXPECT_NEAR(pair.At("B")->Position().y, 0, 0.05f);
    // Destroying one record must be enough to drop B. Had each record made a joint of its own, the
    // second would still hold B to the kinematic A.
    pair.Find<JointConnection>()->DestroyConnection();
    Run(1);
    EXPECT_LT(pair.At("B")->Position().y, -2);
}

}  // namespace

}  // namespace pelto
