#include "level/Level.h"
#include "tests/support/BattleTest.h"
#include "tools/prove/Proof.h"
#include "tools/prove/Trials.h"

namespace pelto {
namespace {

using prover::Outcome;
using prover::Plan;
using prover::Shot;

class ProverTest : public BattleTest {
protected:
    static Plan OneShot(float swing) {
        Plan plan;
        plan.shots[0] = {.kind = CardType::Stone, .swing = swing};
        plan.count = 1;
        return plan;
    }

    /// Of the castle as it stands now: another world gives another figure.
    static double CastlePrint() {
        double print = 0;
        for (const CastleBlock* block : CurrentSublevel()->Object().FindAll<CastleBlock>(Search::All)) {
            const SceneObject& object = block->Object();
            print += glm::dot(object.Position() + object.WorldScale(), Vec3(1, 3, 7)) + object.Rotation().x;
        }
        return print;
    }
};

TEST_F(ProverTest, EachTapIsOffByANormalError) {
    RandomStream dice(7);
    constexpr int Draws = 4000;
    for (const float timeScale : {1.0f, 0.5f}) {
        const Shot proven{.swing = 1.5f, .timeScale = timeScale, .secondTap = 0.8f};
        double sum = 0, squares = 0, tapSquares = 0;
        int beyondOne = 0;
        for (int draw = 0; draw < Draws; ++draw) {
            const Shot shot = prover::Mistimed(proven, dice);
            const double error = (shot.swing - proven.swing) / timeScale;
            sum += error;
            squares += error * error;
            tapSquares += (shot.secondTap - proven.secondTap) * (shot.secondTap - proven.secondTap);
            beyondOne += std::abs(error) > prover::Mistiming;
        }
        SCOPED_TRACE(timeScale);
        EXPECT_NEAR(sum / Draws, 0, 0.002);
        EXPECT_NEAR(std::sqrt(squares / Draws), prover::Mistiming, 0.002);
        EXPECT_NEAR(std::sqrt(tapSquares / Draws), prover::Mistiming, 0.002);
        // A third of a normal error lies beyond one deviation.
        EXPECT_NEAR(beyondOne / double(Draws), 0.317, 0.03);
    }
    EXPECT_EQ(prover::Mistimed(Shot{.swing = 1.5f}, dice).secondTap, 0);
}

// A person knows only the proven releases: after the last of them the rest go the same way, not where a search finds.
TEST_F(ProverTest, AMistimedTrialThrowsWhatIsLeftAsTheLastProvenShot) {
    const struct {
        float swing;
        bool won;
        int shots;
    } cases[] = {{1.52f, true, 1}, {0.6f, false, 3}};
    for (const auto& [swing, won, shots] : cases) {
        SCOPED_TRACE(swing);
        Enter("ammo Stone 3\ngoal defenders required\ncastle\n  Defender" + Giant);
        const Outcome outcome = prover::PlayMistimed(runner, OneShot(swing), RandomStream(1));
        EXPECT_EQ(outcome.won, won);
        EXPECT_EQ(Engine::Level()->Stats().nshots, shots);
    }
}

// A new player meets a castle of its own at every start: its walls' tiles are drawn, turned and sized anew.
TEST_F(ProverTest, EachSeedBuildsAWorldOfItsOwn) {
    Play("skip-tutorials");
    const auto castleIn = [&](std::uint64_t seed) { return prover::InWorld(runner, "Level_13", seed, CastlePrint); };
    EXPECT_EQ(castleIn(5), castleIn(5));
    EXPECT_NE(castleIn(5), castleIn(6));
}

// A plan fitted to the worlds that its search played would look fairer there than a player will find it, and the best
// of several on the mistimed worlds is lucky on those: the kept one is judged again on castles that chose nothing. The
// first search, and the check of the win that is written, play the world that the tests replay.
TEST_F(ProverTest, NoTrialPlaysTheWorldOfASearchOrOfAnotherTrial) {
    using Use = prover::Proof::Use;
    constexpr std::size_t Trials = 3;
    Play("skip-tutorials");
    const double replayed = prover::InWorld(runner, "Level_1", ScriptRunner::Options{}.seed, CastlePrint);
    std::map<std::optional<Use>, std::vector<double>> worlds;
    const prover::Proof proof(runner, "Level_1", {.searches = 1, .trials = Trials},
                              [&](std::optional<Use> use) { worlds[use].push_back(CastlePrint()); });
    ASSERT_TRUE(proof.IsWon());

    EXPECT_EQ(worlds[Use::Search], std::vector{replayed});
    EXPECT_EQ(worlds[Use::Mistiming].size(), Trials);
    EXPECT_EQ(worlds[Use::Random].size(), Trials);
    EXPECT_EQ(worlds[Use::Judging].size(), Trials);
    EXPECT_FALSE(worlds[std::nullopt].empty());
    for (const double world : worlds[std::nullopt]) {
        EXPECT_EQ(world, replayed);
    }
    std::set<double> apart{replayed};
    for (const Use use : {Use::Mistiming, Use::Random, Use::Judging}) {
        for (const double world : worlds[use]) {
            EXPECT_TRUE(apart.insert(world).second) << static_cast<int>(use) << " " << world;
        }
    }
}

TEST_F(ProverTest, ABattleLostWithTheDefendersDownIsTold) {
    const struct {
        std::string shots;
        bool lostOverRuin;
        int ammo;
    } cases[] = {{Hit, true, 2}, {Hit, false, 1}, {Miss + Miss, false, 2}};
    for (const auto& [shots, lostOverRuin, ammo] : cases) {
        SCOPED_TRACE(shots + std::to_string(ammo));
        Enter(Concat("ammo Stone ", ammo, "\ngoal crush chest required\ncastle\n  Defender") + Giant +
              "  GoalChest x=40 z=8 unbreakable\n");
        Play(shots + "settle");
        const Outcome outcome = Outcome::Of(runner);
        EXPECT_TRUE(outcome.decided);
        EXPECT_FALSE(outcome.won);
        EXPECT_EQ(outcome.lostOverRuin, lostOverRuin);
    }
}

}  // namespace
}  // namespace pelto
