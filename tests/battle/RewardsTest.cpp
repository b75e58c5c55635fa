/*
 * Checks how loot, chests, cards and player ranks change the saved account. Loot is expanded from
 * a table of items and then written to the player's state, which the tests read back through
 * Player() or Card. Card levels and blueprint counts belong to the account and not to a Card
 * object, so a restart or a change of account shows through them. The tests of chest prices and of
 * experience first write their own tables into Engine::GameInfo().
 */
#include "battle/rewards/Card.h"
#include "battle/rewards/Chest.h"
#include "battle/rewards/FreeChest.h"
#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/Loot.h"
#include "battle/rewards/PlayerXP.h"
#include "core/saves/GameStateSaver.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

using RewardsTest = GameTest;

// Only the golden chest and the boost, item 7, stand on their own; the rest are subItems. The
// chest also lists 99, which no item has, and a wooden chest that lists the coins a second time.
DataInfoLoot ChestTable() {
    DataInfoLoot table;
    ReadRecord(R"({"items":[
        {"itemId":0,"type":"GoldenChest","subItems":[1,2,3,4,5,6,99]},
        {"itemId":1,"type":"Coins","countMin":50,"countMax":51,"subItem":true},
        {"itemId":2,"type":"Cards","cardType":"Hook","countMin":2,"countMax":2,"subItem":true},
        {"itemId":3,"type":"Cards","cardType":"Hook","subItem":true},
        {"itemId":4,"type":"Cards","cardType":"Stone","subItem":true},
        {"itemId":5,"type":"Gems","probability":0,"subItem":true},
        {"itemId":6,"type":"WoodenChest","subItems":[1],"subItem":true},
        {"itemId":7,"type":"Boost"}]})",
               table);
    return table;
}

TEST_F(RewardsTest, AnOpenedChestPaysItsContentsButNotThoseOfAChestInside) {
    Loot loot(ChestTable());
    loot.SetCoins(5);
    loot.Expand(true);
    loot.SaveToState();

    // The 5 set by hand and 50 from item 1 make 55, as the range of 50 to 51 excludes its upper
    // end. Paying the wooden chest's coins too would give 105. Hook gets 2 from item 2 and 1 from
    // item 3, which names no count.
    EXPECT_EQ(Player().coins, 55);
    EXPECT_EQ(Player().gems, 0);
    EXPECT_EQ(Player().boosts, 1);
    EXPECT_EQ(Card(CardType::Hook).RawCount(), 3);
    EXPECT_EQ(loot.NewCards(), std::vector{CardType::Hook});
    EXPECT_EQ(loot.ChestsDescription(), "Golden Chest");
}

TEST_F(RewardsTest, AClosedChestPaysNothing) {
    Loot loot(ChestTable());
    loot.Expand(false);
    loot.SaveToState();

    EXPECT_EQ(loot.ExpandedLoot().items.size(), 8u);
    EXPECT_EQ(Player().coins, 0);
    EXPECT_EQ(Player().boosts, 1);
}

TEST_F(RewardsTest, AChestGetsCheaperAsItUnlocks) {
    Engine::GameInfo().chests.chests = {{LootType::WoodenChest, 100, 10}};
    Engine::GameInfo().chests.ReconstructDicts();
    DataStateChest record;
    Chest chest(record);
    EXPECT_EQ(chest.GetUnlockCost(), 10);
    chest.StartUnlock(false);

    // The price is a tenth of the seconds left, with halves rounded to the even number: 25 left
    // gives 2.5 and so 2, 15 left gives 1.5 and also 2, 5 left gives 0. A clock 50 seconds before
    // the start leaves 150 and costs 15.
    for (const auto& [passed, cost] : {std::pair(-50, 15), {75, 2}, {85, 2}, {95, 0}, {100, 0}}) {
        Clock::UseVirtualCalendar(record.timestamp.time_utc + passed * Clock::TicksPerSecond);
        EXPECT_EQ(chest.GetUnlockCost(), cost) << passed;
        chest.UpdateState();
        EXPECT_EQ(record.state == DataStateChest::DataChestStateState::Unlocked, passed == 100);
    }
}

TEST_F(RewardsTest, ADrawnFreeChestPaysAllThatItListsWithAtLeastTwoCards) {
    // The contents may differ from draw to draw, hence the repeats. Expanding drops one entry, the
    // chest itself, and must keep the others.
    for (int draw = 0; draw < 20; ++draw) {
        const DataStateChest chest = FreeChest::GenerateNewChest();
        Loot loot(chest.loot);
        loot.Expand(true);
        EXPECT_EQ(loot.ExpandedLoot().items.size(), chest.loot.items.size() - 1);
        EXPECT_GE(std::ranges::count(chest.loot.items, LootType::Cards, &DataInfoLootItem::type), 2);
    }
}

TEST_F(RewardsTest, UpgradesSpendBlueprintsAndAreSavedUpToTheLastLevel) {
    Card card(CardType::Stone);
    const DataInfoCard info = card.Info();
    EXPECT_FALSE(card.CanUpgrade());
    EXPECT_EQ(card.GetAmmoUpgradeParams().hitStrengthMultiplier, 1);
    Loot::SaveCards(CardType::Stone, 999);

    for (const DataUpgradeLevel& step : info.upgrades) {
        const int blueprints = card.RawCount();
        EXPECT_EQ(card.UpgradeCost(), step.cost);
        card.Upgrade();
        EXPECT_EQ(card.RawCount(), blueprints - step.count);
        EXPECT_EQ(card.GetAmmoUpgradeParams().hitStrengthMultiplier, step.upgradeParams.hitStrengthMultiplier);
    }
    // Past the last level an upgrade changes nothing, and a count of -1 says that there is no next
    // one.
    card.Upgrade();
    EXPECT_EQ(card.CountToUpgrade(), -1);
    Restart();
    EXPECT_EQ(Card::Get(CardType::Stone)->Level(), info.maxLevel);
}

TEST_F(RewardsTest, CardsAndRankGoWithTheAccount) {
    Player().player.level = 2;
    Card::Get(CardType::Stone)->State().level = 3;
    EXPECT_EQ(Card::GetSimpleAmmoCards().front().Level(), 3);
    EXPECT_GT(PlayerXP::GetXPLevelParams().scoreMult, 1);

    GameStateSaver::DELETE_ALL();
    Engine::SetCurrentAccount(nullptr);

    EXPECT_EQ(Card::Get(CardType::Stone)->Level(), 1);
    EXPECT_EQ(Card::GetSimpleAmmoCards().front().Level(), 1);
    EXPECT_EQ(PlayerXP::GetXPLevelParams().scoreMult, 1);
}

TEST_F(RewardsTest, ExperienceRaisesOneRankAtATimeAndStopsAtTheLast) {
    Engine::GameInfo().playerRanks = {
        .levels = {{100}, {200}, {300}}, .xpPerWonLevel = 10, .xpCompletedLevelMult = 0.25f, .xpLeveNumberMult = 1.5f};
    // The 20 fits (10 + 4 * 1.5) * 1.25. Adding 320 makes 340; one LevelUp takes off the first
    // threshold of 100 and leaves 240, which already exceeds the next 200, yet the rank rises by
    // one.
    PlayerXP::AddLevelXP(4, true, true, false);
    EXPECT_EQ(Player().player.rawXP, 20);
    PlayerXP::AddXP(320);
    EXPECT_TRUE(PlayerXP::LevelUpPending());
    PlayerXP::LevelUp();
    EXPECT_EQ(Player().player.level, 1);
    EXPECT_EQ(Player().player.rawXP, 240);

    // A level past the table reads as its last index, 2 of three ranks, with a threshold of 0, and
    // further experience is dropped.
    Player().player.level = 7;
    int threshold = -1;
    EXPECT_EQ(PlayerXP::GetPlayerLevel(threshold), 2);
    EXPECT_EQ(threshold, 0);
    PlayerXP::AddXP(5);
    EXPECT_EQ(Player().player.rawXP, 240);
}

TEST_F(RewardsTest, UnlockedAndUpgradableCardsAreCountedAndPricesCheckedInTheirCurrency) {
    const std::size_t unlocked = Card::GetAllUnlockedCards().size();
    const int upgradable = Card::GetCanUpgradeCount();
    Card hook(CardType::Hook);
    ASSERT_FALSE(hook.State().IsUnlocked());
    Loot::SaveCards(CardType::Hook, 999);
    EXPECT_EQ(Card::GetAllUnlockedCards().size(), unlocked + 1);
    EXPECT_EQ(Card::GetCanUpgradeCount(), upgradable + 1);
    const DataUpgradeLevel& next = hook.Info().upgrades.front();
    EXPECT_EQ(hook.HardCurrency(), next.hardCurrency);

    Player().coins = 10;
    Player().gems = 3;
    EXPECT_TRUE(GameEconomy::CanAfford(10, false));
    EXPECT_FALSE(GameEconomy::CanAfford(11, false));
    EXPECT_TRUE(GameEconomy::CanAfford(3, true));
    EXPECT_FALSE(GameEconomy::CanAfford(4, true));
}

TEST_F(RewardsTest, CardUpgradeEarnsExperienceByItsLevel) {
    Engine::GameInfo().playerRanks = {.levels = {{100}, {200}}, .xpMultPerCardUpgrade = 50};
    // 3 * 50 is 150, past the threshold of 100, but with false the rank waits. The next 50 make
    // 200, and true raises the rank at once, leaving 100.
    PlayerXP::AddCardUpgradeXP(3, false);
    EXPECT_EQ(Player().player.rawXP, 150);
    EXPECT_EQ(Player().player.level, 0);
    PlayerXP::AddCardUpgradeXP(1, true);
    EXPECT_EQ(Player().player.level, 1);
    EXPECT_EQ(Player().player.rawXP, 100);
}

}  // namespace

}  // namespace pelto
