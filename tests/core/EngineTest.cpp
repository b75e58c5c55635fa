/*
 * Checks the services that live beside a battle: the engine's shared state, level and card data,
 * quality, sound, work budgets, rewards and sprites. Much of that state is static, so a test sets
 * what it needs and then watches what a clear, a restart or a replaced account leaves standing.
 * Small scenes are built from JSON where a component is needed, and Log::Capture is used where an
 * error is the expected outcome.
 */
#include <fstream>

#include "core/budgets/Purifier.h"
#include "core/budgets/PurifierList.h"
#include "core/data/LootPerThing.h"
#include "core/data/products/DataGameProducts.h"
#include "core/data/state/DataStateChest.h"
#include "core/quality/QualityManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/resources/SpriteResolver.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Quality.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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
    // A second call returns the same overlay, so the different pointer after Clear shows that a
    // new one was made and not simply that each call makes one.
    EXPECT_EQ(Engine::CanvasOverlayExpand(), overlay);

    Engine::Clear();

    EXPECT_FALSE(Engine::shotsBeenMade || Engine::PVPMode());
    EXPECT_TRUE(Engine::StartWithBoost);
    EXPECT_EQ(Engine::TargetLevelName(), "Next");
    EXPECT_NE(Engine::CanvasOverlayExpand(), overlay);
    // Clear puts the clock back to normal speed but does not forget the speed-up mode:
    // ResetTimeScale brings the factor of 2 back.
    EXPECT_EQ(Clock::TimeScale(), 1);
    Engine::ResetTimeScale();
    EXPECT_EQ(Clock::TimeScale(), 2);
}

TEST_F(EngineTest, AManagerExpectedOutsideABattleIsNamedInTheLogAndNull) {
    Engine::Clear();
    {
        // The capture ends with this block, so its error cannot reach the second capture, which
        // expects none.
        const Log::Capture log;
        EXPECT_EQ(Engine::Expect(Engine::weaponManager), nullptr);
        ASSERT_EQ(log.errors.size(), 1u);
        // The message has to name the place that asked, here this test, rather than just say that
        // something was null.
        EXPECT_TRUE(log.errors[0].find("EngineTest") != std::string::npos) << log.errors[0];
    }
    SceneObject& canvas = Scene::Create("Canvas");
    Engine::workCanvas = &canvas;
    const Log::Capture log;
    EXPECT_EQ(Engine::Expect(Engine::workCanvas), &canvas);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EngineTest, AReplacedPlayersRecordsLastUntilTheSceneChanges) {
    // When progress is cleared, the map that is closing still counts down the old player's free chest.
    DataStateChest& old = Engine::GameState().freeChest;
    old.state = DataStateChest::DataChestStateState::Unlocking;
    Engine::SetCurrentAccount(nullptr);
    EXPECT_EQ(Engine::GameState().freeChest.state, DataStateChest::DataChestStateState::Locked);
    // The reference was taken before the account was replaced and must still show the old player's
    // record, untouched by the fresh one.
    EXPECT_EQ(old.state, DataStateChest::DataChestStateState::Unlocking);
}

TEST_F(EngineTest, ProgressFollowsALevelsNumberOrElseItsName) {
    DataGameLevelInfos& levels = Engine::GameInfo().levels;
    levels.levelList = {{.name = "A", .includedInBuild = true}, {.name = "B"}, {.name = "C", .includedInBuild = true}};
    levels.ReconstructDicts();
    const DataStateLevel& listed = Engine::RetrieveLevelState("C");
    const DataStateLevel& unlisted = Engine::RetrieveLevelState("B");
    // Numbers count just the levels included in the build: A is 0, B is passed over, and C becomes
    // 1. B therefore has no number and gets -1.
    EXPECT_EQ(listed.number, 1);
    EXPECT_EQ(unlisted.number, -1);
    // Levels without a number are told apart by name, or all of them would share one record.
    EXPECT_NE(&Engine::RetrieveLevelState("Other"), &unlisted);
    EXPECT_EQ(&Engine::RetrieveLevelState("B"), &unlisted);

    // C keeps its place in the list, so its number stays 1 and the same record is found under the
    // new name.
    levels.levelList[2].name = "Renamed";
    levels.ReconstructDicts();

    EXPECT_EQ(&Engine::RetrieveLevelState("Renamed"), &listed);
    Restart();
    // The record must also have taken over the new name and kept it through a restart.
    EXPECT_EQ(Player().Levels.GetItem(1)->name, "Renamed");
}

TEST_F(EngineTest, ALevelIsCachedUnderItsFileNameAndOutlivesTheCache) {
    DataGameLevelInfos& levels = Engine::GameInfo().levels;
    const std::string first = levels.GetFirstLevelName();
    std::filesystem::create_directories(Folder() / "content/Data/Levels");
    // The file holds the data of the first level, so the name inside it differs from the file's.
    // Caching under the inner name would make the second lookup below miss and load the file
    // again.
    std::ofstream(Folder() / "content/Data/Levels/Misnamed.json") << DataGameLevelInfos::GetJson(first).value();
    Resources::AddRoot(Folder() / "content");
    const auto misnamed = levels.GetItem("Misnamed");
    ASSERT_TRUE(misnamed);
    EXPECT_EQ(levels.GetItem("Misnamed"), misnamed);

    Engine::LoadLevel(first);
    // The running level must hold its data by itself, because the cache is emptied under it.
    levels.ClearDicts();
    // A level that cannot be found leaves the loaded one in place, along with the index of the
    // last one loaded.
    Engine::LoadLevel("Missing");

    ASSERT_TRUE(Engine::Level());
    EXPECT_EQ(Engine::Level()->Info().name, first);
    EXPECT_EQ(Engine::LastLoadedLevel(), 0);
}

TEST_F(EngineTest, ACardOrChestListedTwiceIsLoggedAndTheFirstKept) {
    const Log::Capture log;
    DataGameInfo info;
    // Cards 0 and chests 4 are listed twice, which gives one error each. The boost card in between
    // is valid but is not ammunition.
    ReadRecord(R"({"cards":{"Cards":[{"type":0,"title":"First"},{"type":3,"boost":true},{"type":0,"title":"Second"}]},
                   "chests":{"chests":[{"type":4,"unlockTime":1},{"type":4,"unlockTime":2}]}})",
               info);
    info.cards.ReconstructDicts();
    info.chests.ReconstructDicts();

    EXPECT_EQ(info.cards.GetItem(CardType::Stone)->title, "First");
    // The duplicate must not add a second Stone to the list, and the boost must not appear in it.
    EXPECT_EQ(info.cards.GetAmmoTypes(), std::vector{CardType::Stone});
    EXPECT_EQ(info.chests.GetInfo(LootType::WoodenChest)->unlockTime, 1);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(EngineTest, ThePackagedDataIsCompleteAndNoPurchaseMakesAProfit) {
    ReadContext strict;
    // Strict reading collects problems instead of passing over them, so a mistake in the packaged
    // files is shown by name when the list is compared with an empty one.
    strict.strict = true;
    DataGameInfo info;
    DataGameProducts products;
    FromJson(*Json::Parse(*ResourceFactory::GetJson("GameInfo")), info, strict);
    FromJson(*Json::Parse(*ResourceFactory::GetJson("GameProducts")), products, strict);
    EXPECT_EQ(strict.problems, std::vector<std::string>());

    EXPECT_EQ(std::ssize(Engine::GameInfo().cards.Cards), CardTypeCount);
    for (const DataInfoCard& card : info.cards.Cards) {
        // One upgrade leads from each level to the next, so a card with a maxLevel of 5 lists 4.
        EXPECT_EQ(std::ssize(card.upgrades), card.maxLevel - 1) << card.title;
    }
    // Missing coins can be paid for with 15 gems a thousand, so that is what a coin is worth.
    const auto worth = [](bool gems, int amount) { return amount * (gems ? 1000 : 15); };
    for (const DataGameProductSet* set : {&products.gems, &products.boosts, &products.offers, &products.chests}) {
        for (const DataGameProduct& product : set->items) {
            int gained = 0;
            for (const DataInfoLootItem& item : product.loot.items) {
                // Relies on the order of LootType: the types up to Gems are currency, and whatever
                // comes after adds nothing. The minimum count is used, so this is what the buyer
                // is certain to get.
                gained += item.type <= LootType::Gems ? worth(item.type == LootType::Gems, item.countMin) : 0;
            }
            // The comparison is strict: even a product that merely returns its price would fail. A
            // cost that is not in hard currency is weighed as coins.
            EXPECT_LT(gained, worth(product.paymentType == DataGameProduct::PaymentType::HardCurrency, product.cost))
                << product.productId;
            // What a chest contains is not part of the sum above, so a product with one could hide
            // a profit.
            EXPECT_FALSE(product.loot.HasChest()) << product.productId;
        }
    }
}

TEST_F(EngineTest, TheFrameRateFollowsTheSettings) {
    // The tuples are the wanted rate, the quality level and the rate that results. Level 2 holds a
    // wanted 60 down to 30, while -1 stands for no choice and gives the highest level.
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
    // A request that would bring the count up to the maximum of 3 is refused, even when nothing is
    // used yet. Two fit, and Available then takes the last one.
    EXPECT_FALSE(budget.CanFit(3));
    EXPECT_TRUE(budget.CanFit(2));
    EXPECT_TRUE(budget.Available());
    Run();
    EXPECT_FALSE(budget.Available());
    // The second frame ends the window of two and sets the count back to 0.
    Run();
    EXPECT_EQ(budget.CurrentCount(), 0);

    // While a level is being built up, requests pass whatever their size and are not charged.
    Engine::levelBuildUpActive = true;
    EXPECT_TRUE(budget.CanFit(1000));
    EXPECT_EQ(budget.CurrentCount(), 0);
}

TEST_F(EngineTest, TheThemeStartsAtFullVolumeAndAPauseMutes) {
    SoundManager::CheckSoundSources();
    AudioSource& background = *Scene::FindObject("BGLoop")->Get<AudioSource>();
    // Lowers the volume first, so that the check shows the theme setting it to full rather than
    // finding it there.
    background.SetVolume(0.2f);
    SoundManager::PlayGameTheme();
    EXPECT_EQ(background.Volume(), 1);

    // The cases are a stopped clock, normal play, and sound switched off by the player; the middle
    // one shows that the mute is lifted again.
    for (const auto& [timeScale, soundOff, volume] : {std::tuple(0.f, false, 0), {1.f, false, 1}, {1.f, true, 0}}) {
        Clock::SetTimeScale(timeScale);
        Player().ui.soundOff = soundOff;
        SoundManager::UpdateState();
        EXPECT_EQ(Audio::MasterVolume(), volume);
    }
}

TEST_F(EngineTest, ASingleBudgetLetsABurstRunOverAndRefillsWithItsWindow) {
    Purifier& budget =
        *Build(R"({"components": {"Purifier": {"maxCountPerFrames": 2, "numberOfFrames": 3}}})").Get<Purifier>();
    // Unlike the named budgets, this one admits a burst above its maximum as long as something is
    // left. The 5 then block further requests until three frames have passed.
    EXPECT_TRUE(budget.CanFit(5));
    EXPECT_FALSE(budget.Available());
    Run();
    Run();
    EXPECT_FALSE(budget.Available());
    Run();
    // Available takes a unit each time it says yes, so with a maximum of 2 the third call in a row
    // fails.
    EXPECT_TRUE(budget.Available());
    EXPECT_TRUE(budget.Available());
    EXPECT_FALSE(budget.Available());

    Engine::levelBuildUpActive = true;
    EXPECT_TRUE(budget.CanFit(1000));
}

TEST_F(EngineTest, CrushedBlocksPayAtMostFiveCoinsAndATenthOnAWonLevel) {
    const LootPerThing rates{.coinPerCharacter = 10, .coinPerProp = 2, .coinPerGoldProp = 4.5f, .coinPerVolume = 4};
    Engine::LoadLevel(Engine::GameInfo().levels.GetFirstLevelName());
    ASSERT_TRUE(Engine::Level());
    // The first round runs on a level not yet won. The highscore set at the end of it makes the
    // second round run on a won one, where rewards shrink to a tenth.
    for (const float share : {1.0f, 0.1f}) {
        EXPECT_EQ(rates.CalcReward(GoldRewardTypes::None, 1), 0);
        // The rate of 10 for a character is cut to the cap of 5, and the tenth is taken after
        // that: 0.5 and not 1.
        EXPECT_FLOAT_EQ(rates.CalcReward(GoldRewardTypes::Character, 1), 5 * share);
        EXPECT_FLOAT_EQ(rates.CalcReward(GoldRewardTypes::Prop, 1), 2 * share);
        EXPECT_FLOAT_EQ(rates.CalcReward(GoldRewardTypes::GoldProp, 1), 4.5f * share);
        float least = 100, most = 0;
        for (int block = 0; block < 50; ++block) {
            // A volume of 0.5 at 4 coins is worth at most 2, of which a random share is paid.
            // Fifty draws are enough to show both the bound and the spread.
            const float coins = rates.CalcReward(GoldRewardTypes::Default, 0.5f);
            least = std::min(least, coins);
            most = std::max(most, coins);
        }
        EXPECT_GE(least, 0);
        EXPECT_LE(most, 2 * share) << "a random share of the volume's worth";
        EXPECT_GT(most - least, 0.5f * share);
        EXPECT_LE(rates.CalcReward(GoldRewardTypes::Default, 1000), 5 * share);
        Engine::Level()->State().highscore = 100;
    }
}

TEST_F(EngineTest, FrameRateIsShownOnlyWhenThePlayerAsksForIt) {
    const auto counter = [] {
        return Build(R"({"components": {"Label": {"text": "-"}, "FrameRateCounter": {}, "ShowFPSChecker": {}}})")
            .Get<Label>();
    };
    const Label& hidden = *counter();
    // The first counter gets a frame with the setting still off. It stays blank after the setting
    // changes, so the setting is read when the counter starts and not again later.
    Run();
    Player().ui.show_fps = true;
    const Label& shown = *counter();
    Run(0.6f);
    EXPECT_EQ(hidden.Text(), "");
    EXPECT_EQ(shown.Text(), Concat(RoundToInt(1 / Frame), " FPS"));
}

TEST_F(EngineTest, SpriteOfTheWantedResolutionIsTakenFromItsSheet) {
    const std::filesystem::path art = Resources::FileAt("Textures/Chests/chest_rays").value();
    // One picture serves as all three medals, because the test looks at names alone. The grey one
    // lies in the high-resolution folder without the suffix in its name.
    for (const auto& [folder, name] : {std::pair("Medals", "gold"), {"Medals_hd", "gold_hd"}, {"Medals_hd", "grey"}}) {
        std::filesystem::create_directories(Folder() / "content/Textures" / folder);
        std::filesystem::copy_file(art,
                                   Folder() / "content/Textures" / folder / Concat(name, art.extension().string()));
    }
    Resources::AddRoot(Folder() / "content");
    const auto medal = [](std::string_view name) {
        return Build(Concat(R"({"components": {"Image": {}, "SpriteResolver": {"spriteName": ")", name,
                            R"(", "assetPath": "Textures/Medals",
                            "resolutions": [{"scale": 1}, {"scale": 2, "suffix": "_hd"}]}}})"))
            .Get<SpriteResolver>();
    };

    // The suffix is added to the folder and to the sprite's name alike, so gold at scale 2 becomes
    // gold_hd in Medals_hd.
    SpriteResolver& gold = *medal("gold");
    const Image& image = *gold.Get<Image>();
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->Name(), "gold");
    gold.ForceHD();
    EXPECT_EQ(image.sprite->Name(), "gold_hd");
    gold.ForceSD();
    EXPECT_EQ(image.sprite->Name(), "gold");

    const Log::Capture log;
    // A scale that is not listed falls back to the first entry and logs an error. With false as
    // the second argument the result is null and nothing is logged.
    EXPECT_EQ(gold.GetResolution(3), &gold.resolutions[0]);
    EXPECT_FALSE(gold.GetResolution(3, false));
    SpriteResolver& grey = *medal("grey");
    EXPECT_FALSE(grey.Get<Image>()->sprite) << "there is no grey medal at the standard resolution";
    grey.ForceHD();
    ASSERT_TRUE(grey.Get<Image>()->sprite);
    // With no grey_hd in the folder, the plain name is used there instead.
    EXPECT_EQ(grey.Get<Image>()->sprite->Name(), "grey");
    EXPECT_EQ(log.errors.size(), 2u) << "for the missing scale and the missing sprite";
}

}  // namespace

}  // namespace pelto
