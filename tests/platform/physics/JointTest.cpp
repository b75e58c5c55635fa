/*
 * Checks joints by hanging, turning and breaking simple bodies under gravity and looking at where
 * they end up. Joints sit on one body and hold it to another, or to the world if none is given.
 * Anchors are given in the body's own scaled space, so -0.5 is the end of a plank of any length.
 */
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LengthLimitJoint.h"
#include "platform/physics/Rope.h"
#include "platform/render/LineRenderer.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace pelto {
namespace {

using JointTest = PhysicsTest;

// Measures the angle of the body's right axis in the XY plane: 0 when level, 90 when it points
// straight up, and never beyond 180 either way.
float RollOf(const RigidBody& body) {
    const Vec3 right = body.Object().Right();
    return glm::degrees(std::atan2(right.y, right.x));
}

TEST_F(JointTest, WeldedCantileverHoldsUntilAPlankGoes) {
    std::vector<RigidBody*> planks;
    for (int i = 0; i < 5; ++i) {
        RigidBody& plank = Block({i * 2, 10, 0}, {2, 0.5f, 1});
        auto& joint = plank.Object().Add<FixedJoint>();
        joint.SetAnchor({-0.5f, 0, 0});
        // The first plank is welded to the world and each later one to its predecessor, so the
        // whole row hangs from its left end.
        joint.SetConnectedBody(planks.empty() ? nullptr : planks.back());
        planks.push_back(&plank);
    }
    Run(3);
    EXPECT_NEAR(planks[4]->Position().y, 10, 0.1f);

    planks[2]->Object().Destroy();
    Run(1);

    EXPECT_NEAR(planks[1]->Position().y, 10, 0.1f);
    EXPECT_LT(planks[4]->Position().y, 5) << "a joint whose partner is gone must not take hold of the world";
}

TEST_F(JointTest, BreaksOnlyAboveItsBreakForce) {
    // The load of a unit mass lies between these two forces. The force also serves as the x
    // position, which keeps the weights apart.
    for (const auto& [force, breaks] : {std::pair(20.0f, false), std::pair(16.0f, true)}) {
        RigidBody& weight = Block({force, 0, 0});
        const Ref<FixedJoint> joint = weight.Object().Add<FixedJoint>();
        int calls = 0;
        joint->SetBreakForce(force);
        joint->onBreak = {weight, [&] { ++calls; }};

        Run(1);

        EXPECT_EQ(calls, breaks);
        // A broken joint is removed, which empties the reference.
        EXPECT_EQ(!joint, breaks);
        EXPECT_EQ(weight.Position().y < -1, breaks);
    }
}

TEST_F(JointTest, HingeMotorTurnsItsOwnBodyAndStallsWhenTooWeak) {
    // The strong motor turns 90 degrees in the one second, short of the limit at 120. The weak one
    // loses to the arm's weight, and the arm sinks to its lower limit.
    for (const auto& [force, angle] : {std::pair(1000.0f, 90.0f), std::pair(20.0f, -30.0f)}) {
        RigidBody& arm = Block({force, 0, 0}, {4, 1, 1});
        auto& hinge = arm.Object().Add<HingeJoint>();
        hinge.SetAnchor({-0.5f, 0, 0});
        hinge.SetMotor(force, 90);
        hinge.SetLimits(-30, 120);

        Run(1);

        EXPECT_NEAR(RollOf(arm), angle, 3);
        EXPECT_LT(Distance(hinge.WorldAnchor(), {force - 2, 0, 0}), 0.04f);
    }
}

TEST_F(JointTest, SurvivesItsBodiesTurningKinematicAndBeingPooled) {
    RigidBody& arm = Block({0, 10, 0});
    RigidBody& sling = Block({3, 10, 0});
    arm.SetKinematic(true);
    auto& hinge = sling.Object().Add<HingeJoint>();
    hinge.SetConnectedBody(&arm);
    // Three units to the left is the centre of the arm, so the bodies must stay 3 apart if the
    // hinge outlives the changes below.
    hinge.SetAnchor({-3, 0, 0});
    Run(0.5f);

    arm.Object().SetActive(false);
    Run();
    arm.Object().SetActive(true);
    Run(0.5f);
    arm.SetKinematic(false);
    Run(1);

    EXPECT_LT(arm.Position().y, 5);
    EXPECT_NEAR(Distance(arm.Position(), sling.Position()), 3, 0.05f);
}

TEST_F(JointTest, LengthLimitIsSlackUntilTautAndThenHolds) {
    RigidBody& weight = Ball({3, 0, 0}, {}, 50);
    auto& rope = weight.Object().Add<LengthLimitJoint>();
    rope.SetConnectedAnchor({});
    rope.SetMaxLength(6);

    Run(0.5f);
    // Hanging free, the weight drops straight down. From x = 3 the rope is only taut at a depth of
    // about 5.2, where the distance reaches 6.
    EXPECT_NEAR(weight.Position().x, 3, 1e-3f);

    // Running out of time is the success here: the length never passed the limit.
    EXPECT_FALSE(RunUntil([&] { return Length(weight.Position()) > 6.02f; }, 4));
    EXPECT_GT(Length(weight.Position()), 5.9f);
}

TEST_F(JointTest, DrawnRopeIsNearlyStraightWhenTautAndHangsWhenSlack) {
    SceneObject& object = Build(R"({"components": {"LineRenderer": {}, "Rope": {"end1": "A", "end2": "B",
        "linkAngularLimits": [5, 10, 0]}}, "children": [{"name": "A"}, {"name": "B"}]})");
    // The reference is read again after the end moves, so it must keep following the points the
    // renderer holds.
    const std::vector<Vec3>& points = object.Get<LineRenderer>()->points;
    object.At("B")->SetPosition({10, 0, 0});
    Run(2);
    EXPECT_GT(points.at(6).y, -0.6f);

    object.At("B")->SetPosition({6, 0, 0});
    Run(4);

    EXPECT_NEAR(points.at(6).y, -3.6f, 0.4f);
    EXPECT_EQ(points.back(), Vec3(6, 0, 0));
}

}  // namespace
}  // namespace pelto
