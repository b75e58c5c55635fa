/*
 * Checks two modifiers on blocks: a glow that marks a time of invincibility, and a brush that sets
 * the durability of the blocks it touches.
 */
#include "castle/modifiers/DurabilitySetter.h"
#include "castle/modifiers/Invincibility.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/BlockTest.h"

namespace pelto {
namespace {

using ModifiersTest = BlockTest;

TEST_F(ModifiersTest, GlowPulsesForItsLoopsAndTheStealthKindLastsAsLongUnseen) {
    SceneObject& object = Build(R"({"children": [{"name": "Look", "components": {"MeshRenderer": {"mesh": "Cube"}}}],
        "components": {"Invincibility": {"container": "Look", "tweenTime": 0.25, "loops": 2}}})");
    Invincibility& glow = *object.Get<Invincibility>();
    const MeshRenderer& look = *object.Find<MeshRenderer>();
    // A renderer without a shared material counts as dark, so the checks can read a brightness at
    // any moment.
    const auto emission = [&] { return look.SharedMaterial() ? look.SharedMaterial()->emission.r : 0; };

    const float start = Clock::Now();
    // A loop brightens for tweenTime and fades for as long, so two loops of 0.25 take 2 x 2 x 0.25
    // = 1 second. The wait allows 1.2, and the check below asks for at least 0.95.
    glow.Activate();
    float brightest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            brightest = std::max(brightest, emission());
            return !glow.IsInvincible();
        },
        1.2f));
    EXPECT_GT(brightest, 0.95f);
    EXPECT_EQ(emission(), 0);
    EXPECT_GT(Clock::Now() - start, 0.95f) << "two pulses of a quarter second each way";

    glow.ActivateStealthInvisibility();
    // The short pulse is requested while the stealth kind runs and must be ignored: it may neither
    // light the look nor change the end, which falls between 0.9 and 1.1 seconds.
    glow.AcrivateShortLoop();
    Run(0.9f);
    EXPECT_TRUE(glow.IsInvincible());
    EXPECT_EQ(emission(), 0) << "a short pulse does not interrupt it";
    Run(0.2f);
    EXPECT_FALSE(glow.IsInvincible());

    glow.AcrivateShortLoop();
    // A short loop is a single pulse, brightest after 0.25 seconds and over by 0.55.
    Run(0.25f);
    EXPECT_GT(emission(), 0.9f);
    Run(0.3f);
    EXPECT_FALSE(glow.IsInvincible());
}

TEST_F(ModifiersTest, DurabilityBrushMarksTheBlocksInsideItsScaledSphere) {
    CastleBlock& inside = PlaceBlock("Wood", {2, 1, 0}, Vec3(1));
    CastleBlock& outside = PlaceBlock("Wood", {5, 1, 0}, Vec3(1));
    const DurabilitySetter& brush = *Build(R"({"position": [0, 1, 0], "scale": 3,
        "components": {"SphereCollider": {"radius": 1, "isTrigger": true}, "DurabilitySetter": {"durability": 3}}})")
                                         .Get<DurabilitySetter>();

    // A radius of 1 at scale 3 reaches 3 units from the centre. The block at x = 2 is therefore
    // inside and the one at x = 5 outside.
    EXPECT_EQ(brush.GetObjectsUnderCollision(), std::vector<CastleBlock*>{&inside});
    brush.UpdateDurability();
    EXPECT_EQ(inside.durabilityMultiplier, 3);
    EXPECT_EQ(outside.durabilityMultiplier, 1);
}

}  // namespace
}  // namespace pelto
