/*
 * Checks level rules that need no castle on stage: free boost milestones, prices for playing on,
 * and what saving pays out. Each Level is made directly from the fixture's info and state. Tests
 * go on changing that info and the global game info afterwards, and the level has to follow, so it
 * must not keep copies of these values. The clipping of polygons is tested on its own, without a
 * fixture.
 */
#include "battle/rewards/Loot.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "level/Level.h"
#include "level/geometry/SutherlandHodgman.h"
#include "tests/support/SceneTest.h"

namespace pelto {

namespace {

class LevelRulesTest : public SceneTest {
protected:
    std::shared_ptr<DataInfoLevel> _info = std::make_shared<DataInfoLevel>();
    DataStateLevel _state;
};

TEST_F(LevelRulesTest, FreeBoostsComeAtTheMilestonesAndThenAtEveryStep) {
    // Milestones are 10000 and 25000, then one every 15000. From 30000 the next is 25000 + 15000 =
    // 40000. A score of 55000 lies exactly on a step, so it is its own previous one, whereas at
    // 10000 the previous is still 0.
    _info->freeBoosts = {15000, {10000, 25000}};
    const Level level(_info, _state);
    for (const auto& [score, next, previous] :
         {std::array{0, 10000, 0}, {10000, 25000, 0}, {30000, 40000, 25000}, {55000, 70000, 55000}}) {
        EXPECT_EQ(level.GetNextFreeBoostScore(score), next) << score;
        EXPECT_EQ(level.GetPrevFreeBoostScore(score), previous) << score;
    }
    // Without a step nothing follows the last milestone, and 0 stands for none.
    _info->freeBoosts.step = 0;
    EXPECT_EQ(level.GetNextFreeBoostScore(30000), 0);
    _info->freeBoosts = Engine::GameInfo().freeBoosts = {};
    EXPECT_EQ(level.GetNextFreeBoostScore(0), 0);
}

TEST_F(LevelRulesTest, PlayOnKeepsItsLastPriceAndIsNotOfferedWithoutOne) {
    Level level(_info, _state);
    Engine::GameInfo().playOnCosts = {{{5}, {8}}, 4};
    // Beyond the two prices listed, so the last one, 8, goes on being asked.
    level.SetPlayOnTry(3);
    EXPECT_EQ(level.GetCurrentPlayOnCosts().cost, 8);
    EXPECT_FALSE(level.PlayOnMaxTryReached());
    Engine::GameInfo().playOnCosts.tries.clear();
    EXPECT_TRUE(level.PlayOnMaxTryReached());
}

TEST_F(LevelRulesTest, SavingPaysTheLevelsOwnLootAndThePiggyBank) {
    // Equal bounds here and in the piggy bank range leave nothing to chance, so the sums can be
    // checked exactly.
    _info->loot.items = {{.type = LootType::Gems, .countMin = 3, .countMax = 3}};
    Engine::GameInfo().settings.piggyBankRange = {5, 5};
    const DataGameState before = Engine::GameState();
    Level level(_info, _state);
    // Loot and piggy bank must both be settled before Save, which adds them to the game state.
    level.Loot().Expand(true);
    level.GeneratePiggyBank();
    level.Save();
    EXPECT_EQ(Engine::GameState().gems, before.gems + 3);
    EXPECT_EQ(Engine::GameState().piggy_bank_gems, before.piggy_bank_gems + 5);
}

TEST(PolygonClippingTest, GivesTheSharedPartClockwise) {
    using Polygon = std::vector<Vec2>;
    const auto clip = [](const Polygon& subject, const Polygon& by) {
        return SutherlandHodgman::GetIntersectedPolygon(subject, by);
    };
    const Polygon square = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    // Polygons are compared corner by corner, so the starting corner and direction matter too.
    EXPECT_EQ(clip(square, square), square);
    // Squares from 1 to 3 and from 0 to 2 share the one from 1 to 2. The subject runs
    // counterclockwise, yet the result comes out clockwise.
    EXPECT_EQ(clip({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, square), Polygon({{1, 2}, {2, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(clip({{5, 5}, {5, 6}, {6, 5}}, square), Polygon());
    EXPECT_THROW(clip({{0, 0}, {1, 1}}, square), std::invalid_argument);
    // Three points on one line enclose no area and are refused just like two points.
    EXPECT_THROW(clip(square, {{0, 0}, {1, 1}, {2, 2}}), std::invalid_argument);
}

}  // namespace

}  // namespace pelto
