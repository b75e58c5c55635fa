/*
 * Plays particle systems built from JSON settings for a set time and counts their particles. Make
 * wraps a fragment of settings into a whole object description and hands back the component, which
 * a later Run advances.
 */
#include "platform/base/Random.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

class ParticleSystemTest : public SceneTest {
protected:
    static ParticleSystem& Make(std::string_view settings) {
        return *Build(Concat(R"({"components": {"ParticleSystem": {)", settings, "}}}")).Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsAskFor) {
    // At 3 a second, 2.5 s yield 7.5, of which 7 are whole. Bursts come at 0, 1 and 2 s and give
    // 15; a delay of 1 s leaves two of them.
    const std::pair<const char*, int> afterTwoAndAHalfSeconds[] = {
        {R"("lifetime": 9, "rate": 3)", 7},
        {R"("lifetime": 9, "rate": 7.5, "looping": false)", 7},
        {R"("lifetime": 9, "bursts": [{"count": 5}])", 15},
        {R"("lifetime": 9, "bursts": [{"count": 5}], "delay": 1)", 10},
        {R"("lifetime": 1, "bursts": [{"count": 5}], "looping": false)", 0},
        {R"("lifetime": 9, "bursts": [{"count": 5}], "rate": 3, "emitting": false)", 0},
        {R"("lifetime": 9, "rate": 1e9, "maxParticles": 20)", 20},
        {R"("lifetime": 9, "bursts": [{"count": 5}], "prewarm": true, "duration": 2)", 20},
    };
    for (const auto& [settings, count] : afterTwoAndAHalfSeconds) {
        const ParticleSystem& system = Make(settings);
        Run(2.5f);
        EXPECT_EQ(system.ParticleCount(), count) << settings;
    }
}

TEST_F(ParticleSystemTest, AReusedEffectStartsAfreshWhereItIsPut) {
    ParticleSystem& system = Make(R"("bursts": [{"count": 4}], "rateOverDistance": 1, "speed": 0, "size": 0.1)");
    Run();
    system.Object().Translate({6.5f, 0, 0});
    Run();
    // The burst of 4, and one for each whole unit of the 6.5 moved.
    EXPECT_EQ(system.ParticleCount(), 10);

    system.Object().SetActive(false);
    system.Object().SetActive(true);
    // This jump of about 12 units comes after the object is active again; counted as distance
    // travelled, it would add particles to the burst of 4.
    system.Object().SetPosition({0, 10, 0});
    Run();

    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_GT(system.WorldBounds().min.y, 9);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    // Draws from a copy, which leaves the shared stream where it was.
    const std::uint32_t expected = RandomStream(Random::Stream()).Bits();
    Make(R"("rate": 100, "shape": "BoxShell")");
    Run(0.2f);
    EXPECT_EQ(Random::Stream().Bits(), expected);
}

}  // namespace
}  // namespace pelto
