/*
 * Checks the small motions that make blocks look alive, and what a block leaves behind when it
 * goes: laughs, breathing, hops, a flame that lingers, a hat that drops and a crate that bursts.
 * Blocks are placed directly rather than raised from a layout. Since the motions come at their own
 * time, a test mostly waits for a condition with RunUntil, whose result says whether it came true
 * within the given seconds.
 */
#include "castle/units/Character2D.h"
#include "core/Consts.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/BlockTest.h"

namespace pelto {
namespace {

using LivelinessTest = BlockTest;

TEST_F(LivelinessTest, DefenderLaughsNowAndThenWithoutStirringHisBody) {
    CastleBlock& defender = Place("Defender", {0, 1.5f, 0});
    const SceneObject& laughingFace = *defender.Object().FindObject("Laugh", Search::All);

    for (int emote = 0; emote < 3; ++emote) {
        ASSERT_TRUE(RunUntil([&] { return laughingFace.IsActive(); }, 60));
        // A laugh must end within a second and a half, and the animator must be back at index 0
        // before the next one is awaited.
        ASSERT_TRUE(RunUntil([&] { return !laughingFace.IsActive(); }, 1.5f));
        EXPECT_EQ(defender.Object().Find<Animator>()->Parameter("anim_index"), 0);
    }
    // The laughs may move the look alone: had they pushed the body, it would be awake now.
    EXPECT_TRUE(defender.Body()->IsSleeping());
}

TEST_F(LivelinessTest, BreathingRestartsFromTheFullHeight) {
    SceneObject& toy = *Place("Defender", {0, 1.5f, 0}).Object().At("Toy");
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RunUntil([&] { return toy.LocalScale().y < 0.955f; }, 3));
        // Switching the toy off and on while it is squashed must not make that height the new
        // starting point. If it did, the scale would stay near 0.955 and never pass 0.995 again.
        toy.SetActive(false);
        toy.SetActive(true);
        EXPECT_TRUE(RunUntil([&] { return toy.LocalScale().y > 0.995f; }, 1));
    }
}

TEST_F(LivelinessTest, BreathingSquashesAtAnEvenPace) {
    SceneObject& toy = *Place("Defender", {0, 1.5f, 0}).Object().At("Toy");
    ASSERT_TRUE(RunUntil([&] { return toy.LocalScale().y < 0.999f; }, 2));
    // Skips the frame in which the squash began, since it may hold just part of a step.
    Run();
    std::vector<float> steps;
    for (float last = toy.LocalScale().y; steps.size() < 20; last = toy.LocalScale().y) {
        Run();
        steps.push_back(toy.LocalScale().y - last);
    }
    const auto [least, most] = std::ranges::minmax(steps);
    // Even the largest change is below zero, so the toy shrinks in all 20 frames. The near
    // equality of the smallest and largest step then rules out an eased curve.
    EXPECT_LT(most, 0);
    EXPECT_NEAR(least, most, 1e-4f);
}

TEST_F(LivelinessTest, AttachmentsOutliveTheirBlock) {
    SceneObject& torch = Place("Torch", {0, 1.1f, 0}).Object();
    const Ref<SceneObject> flame = torch.At("Flame");
    // The hat is kinematic and would stay in the air by itself, so it can come to rest near 0.5
    // only if crushing its parent sets it free.
    const Ref<SceneObject> hat = Build(
        R"({"position": [0, 5, 0], "components": {"RigidBody": {"isKinematic": true}, "DropOnCrushed": {}}})", &torch);
    torch.Get<CastleBlock>()->Crush();
    Run(0.3f);
    EXPECT_TRUE(flame);

    Run(2);
    EXPECT_FALSE(flame);
    ASSERT_TRUE(hat);
    EXPECT_NEAR(hat->Position().y, 0.5f, 0.1f);
}

TEST_F(LivelinessTest, BoostCrateStopsFacingThePlayerAndBurstsIntoUncountedPieces) {
    const Ref<CastleBlock> crate = Place("BoostBox", {0, 30, 0}, Vec3(2));
    float facing = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Keeps the last yaw seen before the crate vanished. A box looks the same after a
            // quarter turn, so the angle is taken within 90 degrees: a yaw of 275 counts as 5.
            facing = crate ? std::fmod(ToEuler(crate->Rotation()).y, 90.0f) : facing;
            return !crate;
        },
        3));

    EXPECT_LT(facing, 10);
    EXPECT_GE(Rubble().size(), 4);
    for (const CastleBlock* piece : Rubble()) {
        EXPECT_EQ(piece->Object().Layer(), Consts::ChunkLayerId);
        EXPECT_FLOAT_EQ(piece->Body()->Mass(), 1);
        EXPECT_LT(Length(piece->Body()->AngularVelocity()), 0.5f);
    }
    // The pieces lie on the chunk layer, yet they must not use up the count kept for ordinary
    // chunks, nor earn score when they disappear.
    EXPECT_EQ(CastleBlock::CurrentChunkCount(), 0);
    Run(1.6f);
    EXPECT_TRUE(Rubble().empty());
    EXPECT_EQ(_score, 0);
}

TEST_F(LivelinessTest, FlatDefenderFacesTheCameraBreathesAndHops) {
    SceneObject& eye = Build(R"({"position": [0, 1.5, -20], "components": {"Camera": {}}})");
    // Builds a flat character under the castle. The two made from it differ in denyJumping alone,
    // so the one that may not hop serves as the control for the other.
    const auto flat = [&](bool denyJumping) -> Character2D& {
        SceneObject& object = Build(Concat(R"({"position": [0, 1.5, 0], "layer": "CastleLayer", "tags": ["Character"],
            "components": {"RigidBody": {"constraints": 56}, "BoxCollider": {"size": [1.6, 3, 1.4]},
            "Character2D": {"info": "FleshInfo", "denyJumping": )",
                                           denyJumping ? "true" : "false", R"(}}, "children": [{"name": "sprite"}]})"),
                                    _castle);
        Character2D& defender = *object.Get<Character2D>();
        defender.Init();
        return defender;
    };
    Character2D& hopper = flat(false);
    Character2D& sitter = flat(true);
    SceneObject& sprite = *hopper.Object().At("sprite");

    eye.SetPosition({20, 1.5f, -20});
    Run();
    // The eye now stands at (20, 1.5, -20), so the line from it to the sprite runs along (-1, 0,
    // 1). The sprite's forward axis points away from the camera.
    const Vec3 forward = sprite.Rotation() * Vec3(0, 0, 1);
    EXPECT_LT(Distance(forward, Normalized(Vec3(-1, 0, 1))), 0.01f) << "it turns about its upright only";

    EXPECT_TRUE(RunUntil([&] { return sprite.LocalScale().y < 0.97f; }, 1));
    float highest = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // The sitter's height is sampled in the same frames in which the hopper is awaited, so
            // its highest point covers the whole wait.
            highest = std::max(highest, sitter.Object().At("sprite")->LocalPosition().y);
            return sprite.LocalPosition().y > 0.45f;
        },
        25))
        << "it hops within 24 seconds";
    EXPECT_EQ(highest, 0) << "unless it may not";
    // The hop must land at exactly 0, not merely close to it, or the sprite would creep away from
    // its body over many hops.
    EXPECT_TRUE(RunUntil([&] { return sprite.LocalPosition().y == 0; }, 1));
    EXPECT_TRUE(RunUntil([&] { return sprite.LocalScale().y < 0.97f; }, 1)) << "and goes back to breathing";
}

}  // namespace
}  // namespace pelto
