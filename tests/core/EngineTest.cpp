#include <fstream>

#include "core/budgets/PurifierList.h"
#include "core/data/products/DataGameProducts.h"
#include "core/quality/QualityManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Quality.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

using EngineTest = GameTest;

TEST_F(EngineTest, ClearEndsTheBattleButKeepsWhatTheNextSceneNeeds) {
    Engine::shotsBeenMade = Engine::StartWithBoost = true;
    Engine::SetPVPMode(true);
    Engine::SetTargetLevelName("Next");
    Engine::SetSpeedUpMode(true);
    const SceneObject* overlay = Engine::CanvasOverlayExpand();
    EXPECT_EQ(Engine::CanvasOverlayExpand(), overlay);

    Engine::Clear();

    EXPECT_FALSE(Engine::shotsBeenMade || Engine::PVPMode());
    EXPECT_TRUE(Engine::StartWithBoost);
    EXPECT_EQ(Engine::TargetLevelName(), "Next");
    EXPECT_NE(Engine::CanvasOverlayExpand(), overlay);
    EXPECT_EQ(Clock::TimeScale(), 1);
    Engine::ResetTimeScale();
    EXPECT_EQ(Clock::TimeScale(), 2);
}

TEST_F(EngineTest, ProgressFollowsALevelsNumberOrElseItsName) {
    DataGameLevelInfos& levels = Engine::GameInfo().levels;
    levels.levelList = {{.name = "A", .includedInBuild = true}, {.name = "B"}, {.name = "C", .includedInBuild = true}};
    levels.ReconstructDicts();
    const DataStateLevel& listed = Engine::RetrieveLevelState("C");
    const DataStateLevel& unlisted = Engine::RetrieveLevelState("B");
    EXPECT_EQ(listed.number, 1);
    EXPECT_EQ(unlisted.number, -1);
    EXPECT_NE(&Engine::RetrieveLevelState("Other"), &unlisted);
    EXPECT_EQ(&Engine::RetrieveLevelState("B"), &unlisted);

    levels.levelList[2].name = "Renamed";
    levels.ReconstructDicts();

    EXPECT_EQ(&Engine::RetrieveLevelState("Renamed"), &listed);
    Restart();
    EXPECT_EQ(Player().Levels.GetItem(1)->name, "Renamed");
}

TEST_F(EngineTest, ALevelIsCachedUnderItsFileNameAndOutlivesTheCache) {
    DataGameLevelInfos& levels = Engine::GameInfo().levels;
    const std::string first = levels.GetFirstLevelName();
    std::filesystem::create_directories(Folder() / "content/Data/Levels");
    std::ofstream(Folder() / "content/Data/Levels/Misnamed.json") << DataGameLevelInfos::GetJson(first).value();
    Resources::AddRoot(Folder() / "content");
    const auto misnamed = levels.GetItem("Misnamed");
    ASSERT_TRUE(misnamed);
    EXPECT_EQ(levels.GetItem("Misnamed"), misnamed);

    Engine::LoadLevel(first);
    levels.ClearDicts();
    Engine::LoadLevel("Missing");

    ASSERT_TRUE(Engine::Level());
    EXPECT_EQ(Engine::Level()->Info().name, first);
    EXPECT_EQ(Engine::LastLoadedLevel(), 0);
}

TEST_F(EngineTest, ACardOrChestListedTwiceIsLoggedAndTheFirstKept) {
    const Log::Capture log;
    DataGameInfo info;
    ReadRecord(R"({"cards":{"Cards":[{"type":0,"title":"First"},{"type":3,"boost":true},{"type":0,"title":"Second"}]},
                   "chests":{"chests":[{"type":4,"unlockTime":1},{"type":4,"unlockTime":2}]}})",
               info);
    info.cards.ReconstructDicts();
    info.chests.ReconstructDicts();

    EXPECT_EQ(info.cards.GetItem(CardType::Stone)->title, "First");
    EXPECT_EQ(info.cards.GetAmmoTypes(), std::vector{CardType::Stone});
    EXPECT_EQ(info.chests.GetInfo(LootType::WoodenChest)->unlockTime, 1);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(EngineTest, ThePackagedDataIsCompleteAndNoPurchaseMakesAProfit) {
    ReadContext strict;
    strict.strict = true;
    DataGameInfo info;
    DataGameProducts products;
    FromJson(*Json::Parse(*ResourceFactory::GetJson("GameInfo")), info, strict);
    FromJson(*Json::Parse(*ResourceFactory::GetJson("GameProducts")), products, strict);
    EXPECT_EQ(strict.problems, std::vector<std::string>());

    EXPECT_EQ(std::ssize(Engine::GameInfo().cards.Cards), CardTypeCount);
    for (const DataInfoCard& card : info.cards.Cards) {
        EXPECT_EQ(std::ssize(card.upgrades), card.maxLevel - 1) << card.title;
    }
    // Missing coins can be paid for with 15 gems a thousand, so that is what a coin is worth.
    const auto worth = [](bool gems, int amount) { return amount * (gems ? 1000 : 15); };
    for (const DataGameProductSet* set : {&products.gems, &products.boosts, &products.offers, &products.chests}) {
        for (const DataGameProduct& product : set->items) {
            int gained = 0;
            for (const DataInfoLootItem& item : product.loot.items) {
                gained += item.type <= LootType::Gems ? worth(item.type == LootType::Gems, item.countMin) : 0;
            }
            EXPECT_LT(gained, worth(product.paymentType == DataGameProduct::PaymentType::HardCurrency, product.cost))
                << product.productId;
            EXPECT_FALSE(product.loot.HasChest()) << product.productId;
        }
    }
}

TEST_F(EngineTest, TheFrameRateFollowsTheSettings) {
    for (const auto& [target, quality, rate] : {std::tuple(30, 3, 30), {60, -1, 60}, {60, 2, 30}, {60, 3, 60}}) {
        Player().ui.target_fps = target;
        Player().ui.quality_level = quality;
        QualityManager::SetQualityLevel(quality, false);
        EXPECT_EQ(Quality::TargetFrameRate(), rate);
        EXPECT_EQ(Quality::Level(), quality < 0 ? Quality::Highest : quality);
    }
}

TEST_F(EngineTest, ABudgetRefillsWithItsWindowAndIsFreeDuringTheBuildUp) {
    auto& budget =
        *Build(R"({"components":{"PurifierList":{"purifiers":[{"name":"a","max_count":3,"frame_count":2}]}}})")
             .Get<PurifierList>()
             ->GetByName("a");
    EXPECT_FALSE(budget.CanFit(3));
    EXPECT_TRUE(budget.CanFit(2));
    EXPECT_TRUE(budget.Available());
    Run();
    EXPECT_FALSE(budget.Available());
    Run();
    EXPECT_EQ(budget.CurrentCount(), 0);

    Engine::levelBuildUpActive = true;
    EXPECT_TRUE(budget.CanFit(1000));
    EXPECT_EQ(budget.CurrentCount(), 0);
}

TEST_F(EngineTest, TheThemeStartsAtFullVolumeAndAPauseMutes) {
    SoundManager::CheckSoundSources();
    AudioSource& background = *Scene::FindObject("BGLoop")->Get<AudioSource>();
    background.SetVolume(0.2f);
    SoundManager::PlayGameTheme();
    EXPECT_EQ(background.Volume(), 1);

    for (const auto& [timeScale, soundOff, volume] : {std::tuple(0.f, false, 0), {1.f, false, 1}, {1.f, true, 0}}) {
        Clock::SetTimeScale(timeScale);
        Player().ui.soundOff = soundOff;
        SoundManager::UpdateState();
        EXPECT_EQ(Audio::MasterVolume(), volume);
    }
}

}  // namespace

}  // namespace pelto
