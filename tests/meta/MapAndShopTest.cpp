/*
 * Works the screens around the battles: the level map, the shop, chests, options, tooltips, the
 * rank banner and the saved player behind them. A test sets the player's state or the game's
 * settings, opens the map or a single panel, calls the handler that a tap would reach, and lets
 * time pass with Run before it reads labels, balances and active flags. Engine, Player and the
 * current shop or panel instance are shared with the code under test, so what a screen needs goes
 * in before it opens. Some tests call Restart to show that a value was saved. A test of the
 * fixture also fails if an error was logged while it ran.
 */
#include "battle/flow/LevelStartType.h"
#include "battle/rewards/Card.h"
#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/Loot.h"
#include "battle/rewards/PlayerXP.h"
#include "battle_ui/results/LevelUpPanel.h"
#include "battle_ui/start/GoalRow.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "castle/chunks/Chunk.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/products/DataGameProducts.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/resources/ResourceFactory.h"
#include "core/services/AdManager.h"
#include "level/file/DataInfoLevel.h"
#include "level/file/DataLevelGoal.h"
#include "meta/chests/ChestAnimation.h"
#include "meta/chests/ChestIcons.h"
#include "meta/chests/FreeChestButton.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSAndroidEscHandler.h"
#include "meta/map/LSEventManager.h"
#include "meta/map/LSLevelStartPanel.h"
#include "meta/map/LSLootTweener.h"
#include "meta/map/LSTooltips.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/camera/LSCameraController.h"
#include "meta/map/levels/ChallengeMedal.h"
#include "meta/map/levels/CrushableButton.h"
#include "meta/map/levels/LSLevelButton.h"
#include "meta/map/levels/LSLevelButtons.h"
#include "meta/options/GraphicsPanel.h"
#include "meta/options/OptionsPanel.h"
#include "meta/rank/PlayerRankWidget.h"
#include "meta/rank/UITimer.h"
#include "meta/reports/DailyQuestRewards.h"
#include "meta/shop/BlueprintCard.h"
#include "meta/shop/PiggyBankPanel.h"
#include "meta/shop/ResourceWidget.h"
#include "meta/shop/ShopBoostsPanel.h"
#include "meta/shop/ShopCoinsPanel.h"
#include "meta/shop/ShopProductCard.h"
#include "meta/shop/ShopWindow.h"
#include "meta/shop/UpgradesPanel.h"
#include "platform/base/Clock.h"
#include "platform/input/Finger.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Settings.h"
#include "platform/services/views/RatingView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "tests/support/EventLog.h"
#include "tests/support/GameTest.h"

namespace pelto {
namespace {

/// How many separate patches of at least `least` pixels the picture has where `in` holds: the things of one colour that
/// a player counts in it.
int CountPatches(const Bitmap& picture, const std::function<bool(const Bitmap::Pixel&)>& in, int least) {
    std::vector<bool> seen(picture.pixels.size());
    int patches = 0;
    // Each matching pixel not yet seen starts a new patch, and the inner loop then marks the whole
    // patch, so its other pixels are passed over when the scan reaches them.
    for (int start = 0; start < std::ssize(picture.pixels); ++start) {
        if (seen[start] || !in(picture.pixels[start])) {
            continue;
        }
        int size = 0;
        // The pixels still to visit are kept in a list of its own rather than in recursive calls,
        // so a large patch cannot exhaust the call stack.
        for (std::vector<int> open{start}; !open.empty();) {
            const int at = open.back();
            open.pop_back();
            // Several neighbours can add the same pixel before its turn comes. Without this second
            // check it would count more than once towards the size.
            if (seen[at] || !in(picture.pixels[at])) {
                continue;
            }
            seen[at] = true;
            ++size;
            const int x = at % picture.width;
            const int y = at / picture.width;
            // Only the four direct neighbours join a patch, so two shapes that touch at a corner
            // count as two.
            for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                // The bounds are tested on x and y, not on the index. In a picture 160 wide, the
                // index after x = 159 is the first pixel of the next row, which is no neighbour.
                if (x + dx >= 0 && x + dx < picture.width && y + dy >= 0 && y + dy < picture.height) {
                    open.push_back((y + dy) * picture.width + x + dx);
                }
            }
        }
        // Adds one when the patch is large enough, so stray specks are left out.
        patches += size >= least;
    }
    return patches;
}

class MapAndShopTest : public GameTest {
protected:
    // Loads the map anew at every call, so it takes up the settings, progress and screen size of
    // that moment. Tests that loop over sizes call it once for each.
    static LS& OpenMap() {
        Scene::Load("LS");
        Run(0.2f);
        return *LS::Instance();
    }

    static SceneObject& Show(const char* name) {
        // The assignment inside the call matters: it makes the overlay canvas the shared work
        // canvas and also hands it on as the parent of the new object.
        return *Scene::Instantiate(ResourceFactory::GetPrefab(name), Engine::workCanvas = Engine::CanvasOverlayScale());
    }

    // Being a member, the capture is in place before the test's body runs and still holds its
    // messages in TearDown.
    const Log::Capture log;

    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // messages themselves.
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }
};

TEST_F(MapAndShopTest, MissingCoinsCanBePaidInGemsOnce) {
    Player().coins = 400;
    Player().gems = 10;
    int granted = 0;

    // 400 coins do not cover 500, so the charge fails, the success callback waits, and the shop's
    // dialog offers gems instead.
    EXPECT_FALSE(GameEconomy::ChargeCoins(500, {.onSuccess = {Owner::Process(), [&] { ++granted; }}}));
    EXPECT_EQ(granted, 0);
    ShopWindow::Instance()->dialog->OKHandler();

    EXPECT_EQ(granted, 1);
    Restart();
    // The coins stay at 400 and 8 of the 10 gems go instead. Both are read after Restart, so they
    // come from the saved player.
    EXPECT_EQ(Player().coins, 400);
    EXPECT_EQ(Player().gems, 2);
}

TEST_F(MapAndShopTest, NoPurchasePaysForItself) {
    const DataGameProducts& products = Engine::GameProducts();
    for (const DataGameProductSet* set : {&products.gems, &products.boosts, &products.offers}) {
        for (const DataGameProduct& product : set->items) {
            const bool inCoins = product.paymentType == DataGameProduct::PaymentType::SoftCurrency;
            int gemsBack = 0;
            // Adds up what the product gives back, in gems, with coins converted at the game's own
            // rate. Say it gives 10 gems and coins worth 5: the sum is 15, so a price of 15 gems
            // would fail and 16 would pass.
            for (const DataInfoLootItem& item : product.loot.items) {
                gemsBack += item.type == LootType::Gems ? item.countMin : 0;
                gemsBack += item.type == LootType::Coins ? GameEconomy::CoinsToGems(item.countMin) : 0;
            }
            // Prices in coins are converted to gems before the comparison. It is strict, because a
            // product that returned its exact price would cost nothing.
            EXPECT_LT(gemsBack, inCoins ? GameEconomy::CoinsToGems(product.cost) : product.cost) << product.productId;
            // The sum above does not look inside chests, so a product with a chest could give back
            // more than was counted.
            EXPECT_FALSE(product.loot.HasChest()) << product.productId;
        }
    }
}

TEST_F(MapAndShopTest, TheFirstStoneBlueprintsComeWithCoinsEnoughForTheirUpgrade) {
    // The shop's first lesson asks for that upgrade as soon as the blueprints are in.
    const int cost = Engine::GameInfo().cards.GetItem(CardType::Stone)->upgrades.at(0).cost;
    int coins = 0;
    // Walks the campaign in order and keeps a running total, so the coins of earlier levels count
    // towards the upgrade.
    for (const DataLevelListItem& item : Engine::GameInfo().levels.levelList) {
        const auto level = Engine::GameInfo().levels.GetItem(item.name);
        ASSERT_TRUE(level) << item.name;
        bool blueprints = false;
        for (const DataInfoLootItem& loot : level->loot.items) {
            // Only the least amount of each reward is counted, so the promise holds for an unlucky
            // player too. The level that brings the blueprints adds its own coins before the
            // check.
            coins += loot.type == LootType::Coins ? loot.countMin : 0;
            blueprints |= loot.type == LootType::Cards && loot.cardType == CardType::Stone;
        }
        if (blueprints) {
            EXPECT_GE(coins, cost) << "at the least, after " << item.name;
            return;
        }
    }
    // Reached only when the whole list has no stone blueprints; otherwise the test would pass
    // without having compared anything.
    ADD_FAILURE() << "no level gives stone blueprints";
}

TEST_F(MapAndShopTest, TheCardOfOneBoostShowsOneBoost) {
    GameEconomy::ShowShop({.focusPage = ShopWindow::NavigationTarget::Boosts});
    Run(0.2f);
    const auto cards = Scene::FindAll<ShopProductCard>();
    // The card is chosen by the count written on it, so the picture is held against what the
    // player reads.
    const auto one = std::ranges::find_if(cards, [](const ShopProductCard* card) { return card->GetCount() == "1"; });
    ASSERT_NE(one, cards.end());
    const Bitmap picture = (*one)->icon->sprite->Rasterize(160, 160);
    // The gold of a boost's lightning, which neither its blue badge nor a white sparkle has.
    const auto bolt = [](const Bitmap::Pixel& pixel) {
        return pixel.a > 200 && pixel.r > 220 && pixel.g > 130 && pixel.b < 140;
    };
    // A patch has to have 40 of the picture's 25,600 pixels to count, which keeps small gold
    // specks from passing for a second bolt.
    EXPECT_EQ(CountPatches(picture, bolt, 40), 1) << (*one)->titleText->Text();
}

TEST_F(MapAndShopTest, TheWaitForTheNextVideoCountsDownInItsDialogUntilTheVideoIsReady) {
    const int cooldown = Engine::GameInfo().settings.free_chest_cooldown_seconds;
    // The time is noted before the video is reported, so that the calendar set below starts from a
    // known moment and not from when the map finished loading.
    const std::int64_t watched = Clock::UtcTicks();
    AdManager::ShopRewardVideoWatched();
    SimpleDialog& dialog = *OpenMap().simpleDialog;
    // From half a second after the video the calendar follows the game's clock, however long the map took to open.
    Clock::UseVirtualCalendar(watched + Clock::TicksPerSecond / 2);
    EXPECT_FALSE(Notices::RequireShopVideo(dialog));
    const auto shows = [&](const char* title, const std::string& subtitle) {
        Run(0.1f);
        EXPECT_TRUE(dialog.Object().IsActive());
        EXPECT_EQ(dialog.titleText->Text(), title);
        EXPECT_EQ(dialog.subtitleText->Text(), subtitle);
    };
    // The calendar stands half a second past the video and Run adds a tenth, so the cooldown less
    // 0.6 s remains. The countdown drops the fraction and shows the cooldown less one.
    shows("Wait for the Next Video", Concat("The next free video is ready in ", Notices::Countdown(cooldown - 1), "."));
    // Jumping ahead by the cooldown less 61 s leaves 60.4 s, and 60.3 s after the next Run, which
    // reads as 01:00.
    Clock::UseVirtualCalendar(Clock::UtcTicks() + (cooldown - 61) * Clock::TicksPerSecond);
    shows("Wait for the Next Video", "The next free video is ready in 01:00.");
    Clock::UseVirtualCalendar(Clock::UtcTicks() + 61 * Clock::TicksPerSecond);
    shows("The Next Video Is Ready", "Tap the video again to watch it.");

    // The same dialog now carries another message. A countdown that went on writing would replace
    // it within the following Run.
    dialog.Show("Locked", "Reach level 4 to unlock.", "Okay");
    shows("Locked", "Reach level 4 to unlock.");
}

TEST_F(MapAndShopTest, SeasonalSealOnThePackCoversNoneOfItsWords) {
    // The season is switched on before the shop opens, so that the pack's card is made with its
    // seal.
    Engine::GameInfo().settings.xmas = true;
    GameEconomy::ShowShop({.focusPage = ShopWindow::NavigationTarget::Boosts});
    Run(0.2f);
    SceneObject& pack = ShopWindow::Instance()->coinsPanel->pack_card->Object();
    SceneObject* seal = pack.FindObject("XOffBadge");
    ASSERT_TRUE(seal);
    const Rect sealRect = seal->Get<UiRect>()->ScreenRect();
    for (const char* words : {"Title", "Count", "CountTextBoosts", "Price"}) {
        const Rect rect = pack.FindObject(words)->Get<UiRect>()->ScreenRect();
        // Two rectangles are apart when one ends before the other begins, across or up and down.
        // Edges that merely touch count as apart.
        const bool apart = sealRect.max.x <= rect.min.x || rect.max.x <= sealRect.min.x ||
                           sealRect.max.y <= rect.min.y || rect.max.y <= sealRect.min.y;
        EXPECT_TRUE(apart) << words;
    }
}

TEST_F(MapAndShopTest, BackKeyClosesTheShopOpenedFromThePiggyBankBeforeThePiggyBank) {
    Player().piggy_bank_gems = 5;
    LS& ls = OpenMap();
    // The piggy bank opens first and the shop on top of it, so the back key has two layers to
    // close, one for each press.
    ls.eventManager->PiggyBankTapped();
    GameEconomy::ShowShop({.focusPage = ShopWindow::NavigationTarget::Gems});
    Run(0.2f);
    LSAndroidEscHandler& back = *Scene::Find<LSAndroidEscHandler>();

    back.AndroidEsc();
    EXPECT_FALSE(GameEconomy::IsShopWindowActive());
    EXPECT_TRUE(ls.piggy_bank_panel->Object().IsActive()) << "the panel under the shop is still there";
    back.AndroidEsc();
    EXPECT_FALSE(ls.piggy_bank_panel->Object().IsActive());
}

TEST_F(MapAndShopTest, GemsBoughtThroughThePiggyBankShowOnTheMapOnceItCloses) {
    Player().piggy_bank_gems = 5;
    Player().gems = 3;
    LS& ls = OpenMap();
    ls.eventManager->PiggyBankTapped();
    GameEconomy::ShowShop({.focusPage = ShopWindow::NavigationTarget::Gems});
    Run(0.2f);
    // The gems arrive while both windows are still open, as a purchase would bring them.
    Player().gems += 10;
    ShopWindow::Instance()->ClosePressed();
    ls.piggy_bank_panel->Close();
    Run(1);
    // 3 gems and 10 bought make 13. The 5 in the piggy bank are not part of the balance, since it
    // was closed without being emptied.
    EXPECT_EQ(ls.gemWidget->balanceText->Text(), "13");
}

TEST_F(MapAndShopTest, BackKeyPutsTheGiftBoxesNoticeAwayAndStaysOnTheMap) {
    Engine::GameInfo().settings.xmas = true;
    // Both the season and the progress are set before the map opens, because the notice is
    // expected to be up as soon as it has loaded.
    Engine::GameState().Levels.maxCompletedLevelIndex = 3;
    LS& ls = OpenMap();
    ASSERT_TRUE(ls.lsTooltips->gifts_info_big->IsActive());

    Scene::Find<LSAndroidEscHandler>()->AndroidEsc();
    Run(1);
    // The instance is compared by address with the map opened above, so leaving the map and
    // loading it again would fail as well.
    ASSERT_EQ(LS::Instance(), &ls) << "the map is still open";
    EXPECT_FALSE(ls.lsTooltips->gifts_info_big->IsActive());
}

TEST_F(MapAndShopTest, AFlickCoastsAsFarOnASlowMachineAsOnAFastOne) {
    LS& map = OpenMap();
    LSCameraController& rig = *map.cameraController;
    // Starting half way between the limits gives the camera room to coast, so neither end of the
    // map cuts a run short.
    const float middle = (rig.MinX + rig.MaxX) / 2;
    std::vector<float> coasts;
    for (const float frameRate : {60.0f, 30.0f}) {
        rig.Object().SetPosition({middle, rig.Position().y, rig.Position().z});
        // The same flick, 600 pixels a second for a fifth of a second, in frames of this rate.
        const float step = 600 / frameRate;
        for (int frame = 0; frame < RoundToInt(0.2f * frameRate); ++frame) {
            const Finger finger{.position = {500 - step * static_cast<float>(frame + 1), 300},
                                .previousPosition = {500 - step * static_cast<float>(frame), 300}};
            rig.ZoomYaw(std::span(&finger, 1));
            Runtime::Tick(1 / frameRate);
        }
        // Marks the end of the touch. Only the way covered after this point counts as coasting,
        // which is why the position is noted here.
        rig.Stop();
        const float released = rig.Position().x;
        for (int frame = 0; frame < RoundToInt(2.5f * frameRate); ++frame) {
            Runtime::Tick(1 / frameRate);
        }
        coasts.push_back(rig.Position().x - released);
    }
    // Without this lower bound, two flicks that did not coast at all would agree perfectly.
    EXPECT_GT(coasts[0], 1);
    // Larger time steps slow the camera down a little differently, so the two distances may differ
    // by 15 percent but not by a factor.
    EXPECT_NEAR(coasts[1], coasts[0], 0.15f * coasts[0]);
}

TEST_F(MapAndShopTest, CardWithoutAProductIgnoresTaps) {
    // The card comes straight from its prefab and is given no product, so the tap has nothing to
    // sell.
    Show("ProductCard").Get<ShopProductCard>()->CardTapped();
    EXPECT_FALSE(GameEconomy::IsShopWindowActive());
}

TEST_F(MapAndShopTest, DoublingIsGrantedOnceThoughThePanelHasGone) {
    OpenMap();
    Loot loot(Engine::GameInfo().tutorialFreeChest);
    loot.Expand(true);
    // Saving grants the loot once, before the panel is shown. Doubling therefore has to add
    // exactly one more helping.
    loot.SaveToState();
    OpeningChestPanel::ShowNewChestPanel(loot, {}, false);

    OpeningChestPanel::Instance()->DoubleItTap();
    OpeningChestPanel::Instance()->DoubleItTap();
    // The panel is destroyed while the video is still to run, so the second helping must not
    // depend on the panel being alive when the video ends.
    OpeningChestPanel::Instance()->Object().DestroyImmediate();
    Run(Settings::Current().video_seconds + 2);

    // The player starts without gems, so the total tells the cases apart: one helping if the
    // doubling was lost, two if it was granted once, three if both taps counted.
    EXPECT_EQ(Player().gems, 2 * loot.Gems());
}

/// A chest of 30 coins, 5 gems and 2 blueprints of one card, as a victory saves it.
Loot CoinsGemsAndCards() {
    // The least and greatest counts are equal, so expanding the loot has no range to pick from.
    // Each call also adds the loot to the player, which matters to tests that read balances.
    Loot loot(
        DataInfoLoot{.items = {{.type = LootType::Coins, .countMin = 30, .countMax = 30},
                               {.type = LootType::Gems, .countMin = 5, .countMax = 5},
                               {.type = LootType::Cards, .cardType = CardType::Stone, .countMin = 2, .countMax = 2}}});
    loot.Expand(true);
    loot.SaveToState();
    return loot;
}

TEST_F(MapAndShopTest, AChestShowsItsGemsThenTurnsItsCardAndLinesItUp) {
    OpenMap();
    int completed = 0;
    OpeningChestPanel::ShowNewChestPanel(CoinsGemsAndCards(), {Owner::Process(), [&] { ++completed; }}, true);
    OpeningChestPanel& panel = *OpeningChestPanel::Instance();
    const auto badge = [&] { return panel.lootNumberTxt->Text(); };
    EXPECT_FALSE(panel.titleTxt->Object().IsActive());
    EXPECT_EQ(badge(), "3");

    // At 1 s the coins pass unseen and the gems fly; 1.05 s later the card comes out.
    Run(1.02f);
    // The coins and the gems have both left the chest by now, so of the three items only the card
    // remains.
    EXPECT_EQ(badge(), "1");
    EXPECT_FALSE(panel.coinSpawner->Object().IsActive());
    EXPECT_TRUE(panel.gemSpawner->Object().IsActive());
    Run(1.1f);
    EXPECT_EQ(badge(), "0");
    const BlueprintCard* const found = panel.Object().Find<BlueprintCard>(Search::All);
    ASSERT_TRUE(found);
    const BlueprintCard& card = *found;

    // It starts to turn at 1.375 s, shows its face as it narrows, is turned at 1.725 s and joins the row at 1.975 s.
    Run(1.45f);
    // The card came out at about 2.05 s and the clock now stands at 3.57 s, 1.52 s later. That is
    // between the start of the turn at 1.375 s and its end at 1.725 s, so the face shows but its
    // content does not.
    EXPECT_EQ(card.Get<Image>()->sprite, card.cardFace);
    EXPECT_LT(card.Object().LocalScale().x, 0.9f * panel.scale_to.x);
    EXPECT_FALSE(card.content->IsActive());
    Run(0.25f);
    // Now at 3.82 s, 1.77 s after the card came out: it is turned, but has not yet joined the row.
    EXPECT_TRUE(card.content->IsActive());
    EXPECT_TRUE(panel.CollectedCards().empty());
    Run(0.25f);
    // At 4.07 s the card has been out for just over 2 s, past the 1.975 s at which it joins the
    // row.
    EXPECT_EQ(panel.CollectedCards().size(), 1u);
    Run(2);
    EXPECT_EQ(completed, 0) << "without the offer to double, only a tap closes the panel";
    panel.SpeedUpTap();
    EXPECT_EQ(completed, 1);
}

TEST_F(MapAndShopTest, ATapLandsWhatIsOnItsWayBeforeThePanelCloses) {
    OpenMap();
    // At 1.1 s the gems are flying; at 2.6 s the card is rising.
    for (const auto& [tapAt, cardOut] : {std::pair(1.1f, false), {2.6f, true}}) {
        SCOPED_TRACE(tapAt);
        int completed = 0;
        OpeningChestPanel::ShowNewChestPanel(CoinsGemsAndCards(), {Owner::Process(), [&] { ++completed; }}, true);
        OpeningChestPanel& panel = *OpeningChestPanel::Instance();
        Run(tapAt);
        ASSERT_TRUE(panel.CollectedCards().empty());
        panel.SpeedUpTap();
        // The tap must land the flying gems at once: the counter is read with no time passed
        // since.
        EXPECT_EQ(panel.gemSpawner->Counter(), 5);
        // At 1.1 s the card has not left the chest, so the tap has none to line up. At 2.6 s it is
        // on its way, and the tap puts it in the row.
        EXPECT_EQ(panel.CollectedCards().size(), cardOut ? 1u : 0u);
        EXPECT_EQ(completed, 1);
        // The callback comes with the tap itself, but the panel's object goes a little later, so
        // time has to pass before the instance is checked.
        Run(0.1f);
        EXPECT_FALSE(OpeningChestPanel::Instance());
    }
}

TEST_F(MapAndShopTest, TheNoteOfANewBlueprintComesInAtOnceAndFadesSoonAfter) {
    OpenMap();
    Loot loot(
        DataInfoLoot{.items = {{.type = LootType::Cards, .cardType = CardType::Bomb, .countMin = 2, .countMax = 2}}});
    loot.Expand(true);
    // Checked before the loot is saved, while the player does not yet own a Bomb card, as the note
    // is only due for a card that is new.
    ASSERT_EQ(loot.NewCards(), std::vector{CardType::Bomb});
    loot.SaveToState();
    OpeningChestPanel::ShowNewChestPanel(loot, {}, true);
    const SceneObject& note = *OpeningChestPanel::Instance()->newBlueprintMsg;
    const auto alpha = [&] { return note.Find<Label>()->Alpha(); };
    ASSERT_TRUE(RunUntil([&] { return note.IsActive(); }, 3));
    // The waits add up from the moment the note appears: it is read at 0.05 s, at 0.35 s and at
    // about 1.75 s.
    Run(0.05f);
    EXPECT_LT(alpha(), 0.9f) << "coming in";
    Run(0.3f);
    EXPECT_EQ(alpha(), 1);
    Run(1.4f);
    EXPECT_LT(alpha(), 0.05f) << "gone 1.6 s after it came";
}

TEST_F(MapAndShopTest, DoublingDoublesEachCounterOnceThoughItWasShownTwice) {
    OpenMap();
    // Gems come twice on purpose, 5 and then 3, so the one gem counter is used for two separate
    // items.
    Loot loot(DataInfoLoot{.items = {{.type = LootType::Gems, .countMin = 5, .countMax = 5},
                                     {.type = LootType::Boost, .countMin = 2, .countMax = 2},
                                     {.type = LootType::Gems, .countMin = 3, .countMax = 3}}});
    loot.Expand(true);
    loot.SaveToState();
    OpeningChestPanel::ShowNewChestPanel(loot, {}, false);
    OpeningChestPanel& panel = *OpeningChestPanel::Instance();
    // Long enough for all three items to leave the chest and be counted, so the gem counter holds
    // 5 + 3 = 8 before the doubling.
    Run(4.5f);
    ASSERT_EQ(panel.gemSpawner->Balance(), 8);

    panel.DoubleItTap();
    Run(Settings::Current().video_seconds + 0.5f);
    // Doubling once per counter gives 16. Doubling once per item would double the gem counter
    // twice and give 32.
    EXPECT_EQ(panel.gemSpawner->Balance(), 16);
    EXPECT_EQ(panel.boostSpawner->Balance(), 4);
    // The shared record of the last loot has to be doubled as well, because the map's loot tweener
    // takes the gems it sends flying from there.
    EXPECT_EQ(Engine::lastLoot->Gems(), 16);
}

TEST_F(MapAndShopTest, TheOfferToDoubleIsWithheldOnlyWhenTheCallerForbidsIt) {
    OpenMap();
    // A chest with nothing but cards must bring the offer too, so the choice may not depend on
    // there being coins or gems to double.
    const Loot cards(DataInfoLoot{.items = {{.type = LootType::Cards, .countMin = 2, .countMax = 2}}});
    for (const auto& [loot, dont_double, offered] :
         {std::tuple(CoinsGemsAndCards(), false, true), {cards, false, true}, {CoinsGemsAndCards(), true, false}}) {
        OpeningChestPanel::ShowNewChestPanel(loot, {}, dont_double);
        EXPECT_EQ(OpeningChestPanel::Instance()->double_button->IsActive(), offered) << dont_double;
        // Each panel is removed at once, so the next pass reads the button of its own panel
        // through the shared instance.
        OpeningChestPanel::Instance()->Object().DestroyImmediate();
    }
}

TEST_F(MapAndShopTest, AChestOpensFromItsAtlasAndJumpsOnceForEachItem) {
    ChestAnimation& chest = *Show("OpeningChestPanel").Find<ChestAnimation>();
    const ChestIcons& icons = *Show("ChestIcons").Get<ChestIcons>();
    chest.Init();
    // Each chest opens as the same chest that its icon shows, on the map's button and in its panel.
    for (const auto& [type, closed, lid, box] :
         {std::tuple(LootType::WoodenChest, "chest_wooden", "wooden_lid", "wooden_box"),
          {LootType::GoldenChest, "chest_golden", "golden_lid", "golden_box"},
          {LootType::CrystalChest, "chest_crystal", "crystal_lid", "crystal_box"}}) {
        chest.SetChestType(type);
        EXPECT_EQ(chest.chestImage->sprite->Name(), closed);
        // The chest and the icon set each choose their own sprite for a type. Comparing the names
        // keeps the two choices in step.
        EXPECT_EQ(chest.chestImage->sprite->Name(), icons.GetSpriteByType(type)->Name());
        EXPECT_EQ(chest.chestLid->sprite->Name(), lid);
        EXPECT_EQ(chest.chestBox->sprite->Name(), box);
        chest.StartOpening();
        Run(0.2f);
        EXPECT_EQ(chest.chestImage->sprite->Name(), Concat(closed, "_4")) << "the last frame of its opening";
    }

    const float rest = chest.Object().LocalPosition().y;
    // One jump goes up and comes down, each taking openingJumpTime.
    const float jump = 2 * chest.openingJumpTime;
    chest.SpitOutAnimation();
    chest.SpitOutAnimation();
    // Two jumps are asked for at once. One and a half jumps later the second should be at its top;
    // had they run together or had one replaced the other, the chest would be back at rest.
    Run(1.5f * jump);
    EXPECT_TRUE(chest.openedChest->IsActive());
    EXPECT_GT(chest.Object().LocalPosition().y, rest + chest.yOffset / 2) << "the second item jumps after the first";
    // Two and a half jumps have now passed in all, so both are over and the chest must be back at
    // its starting height.
    Run(jump);
    EXPECT_NEAR(chest.Object().LocalPosition().y, rest, 0.01f);
}

TEST_F(MapAndShopTest, ARematchStartsItsLevelThoughTheCampaignHasNotReachedIt) {
    LS& map = OpenMap();
    // A new player has not come near this level, so the map's ordinary lock would answer with the
    // simple dialog instead of starting it.
    map.eventManager->DailyQuestsTapped("Level_19");
    EXPECT_FALSE(map.simpleDialog->Object().IsActive());
    EXPECT_EQ(Engine::TargetLevelName(), "Level_19");
    EXPECT_TRUE(Engine::PVPMode());
}

TEST_F(MapAndShopTest, GemsFromAChestOpenedOnTheMapFlyFromTheCamerasMarker) {
    LS& map = OpenMap();
    Engine::lastLoot = std::make_shared<Loot>(CoinsGemsAndCards());
    SceneObject& gems = map.gemWidget->Object();
    // The flying gems are added as children of the gem counter, so a larger count shows that some
    // were sent and the last child is the newest of them.
    const int before = gems.ChildCount();

    map.lootTweener->TweenLoot();

    ASSERT_GT(gems.ChildCount(), before);
    const Camera& camera = *Camera::Main();
    // The marker stands in the world and the gem on the overlay canvas, so the marker is projected
    // to screen pixels first. No time has passed since the call, so the gem is still at its start.
    const Vec3 marker = camera.WorldToScreen(camera.Object().At("LootSpawnMarker")->Position());
    EXPECT_NEAR(gems.Child(gems.ChildCount() - 1).Position().x, marker.x, 0.5f);
    EXPECT_NEAR(gems.Child(gems.ChildCount() - 1).Position().y, marker.y, 0.5f);
}

TEST_F(MapAndShopTest, TheGemCounterEndsOnTheBalanceThoughItChangedWhileAChestsGemsWereFlyingIn) {
    Player().gems = 0;
    LS& map = OpenMap();
    // Building the loot also saves it, so the player owns the 5 gems now while the map, opened
    // earlier, still shows 0.
    Engine::lastLoot = std::make_shared<Loot>(CoinsGemsAndCards());
    ASSERT_EQ(Player().gems, 5);
    map.lootTweener->TweenLoot();
    Run(0.2f);
    ASSERT_EQ(map.gemWidget->balanceText->Text(), "0") << "the count starts from the balance before the chest";

    // Gems are spent on the map, as on unlocking the free chest, before the chest's own have landed.
    Player().gems -= 3;
    map.UpdateInfo();
    Run(2);
    EXPECT_EQ(map.gemWidget->balanceText->Text(), "2");
}

TEST_F(MapAndShopTest, TheUpgradeHandPointsFromTheButtonsCornerAndTheCloseHandSitsJustRightOfTheCross) {
    // 100 blueprints are enough for the upgrade button to appear in the upgrades panel.
    Loot::SaveCards(CardType::Stone, 100);
    OpenMap().eventManager->UpgradesTapped();
    ShopWindow& window = *ShopWindow::Instance();
    SceneObject* const button = window.upgradesPanel->Object().FindObject("BlueprintUpgradeButton");
    ASSERT_TRUE(button);
    const auto handOn = [](SceneObject& control) -> const SceneObject& {
        // The hand may be inactive at this point, so the search covers hidden children too.
        return *control.FindObject("TappingHandTutorial", Search::All);
    };
    const Vec2 size = UiRect::RectOf(button).Size();
    // Half the width to the right and half the height down: on a button of 200 by 80 this is (100,
    // -40).
    EXPECT_EQ(handOn(*button).Get<UiRect>()->AnchoredPosition(), Vec2(size.x / 2, -size.y / 2));

    // Marking the upgrade lesson as shown moves the tutorial on, and after a short wait the hand
    // is expected on the close button.
    Player().ui.tutorialShownShopUpgrade = true;
    Run(0.6f);

    SceneObject& close = *window.shop_canvas->FindObject("CloseButton");
    const SceneObject& hand = handOn(close);
    EXPECT_EQ(hand.LocalScale(), Vec3(0.8f));
    EXPECT_EQ(hand.Get<UiRect>()->AnchoredPosition(), Vec2(5, -UiRect::RectOf(&close).Size().y / 2));
}

TEST_F(MapAndShopTest, ClearingProgressWithTheCloudOffSendsNothingDropsUpgradesAndCoinsAndKeepsGemsAndBoosts) {
    // The coins a new player gets are noted before they are changed, so the test does not depend
    // on the amount.
    const int startingCoins = Player().coins;
    Player().coins = 4000;
    Player().gems = 30;
    Player().boosts = 2;
    Player().ui.icloud_off = true;
    // The switch is marked as changed and synchronised before the options open, so the choice to
    // stay off the cloud is in force when the progress is cleared.
    Player().ui.SetDirty();
    Player().Synchronize();
    Card::Get(CardType::Stone)->State().level = 3;
    // Assigns the cloud folder and creates it empty in one step, so that anything sent there would
    // show up as a file.
    std::filesystem::create_directory(Settings::Current().cloud_folder = Folder() / "cloud");
    OptionsPanel& options = *OpenMap().optionsPanel;

    options.ClearProgressTapped();
    // The tap alone only asks; the progress is cleared when the question is answered with yes.
    options.yes_no_dialog->OKHandler();
    // Leaves time for a delayed upload, which would otherwise slip past the check of the folder.
    Run(2);

    EXPECT_TRUE(std::filesystem::is_empty(Folder() / "cloud"));
    EXPECT_EQ(Card::Get(CardType::Stone)->Level(), 1);
    EXPECT_EQ(Player().coins, startingCoins);
    EXPECT_EQ(Player().gems, 30);
    EXPECT_EQ(Player().boosts, 2);
}

TEST_F(MapAndShopTest, ExcludedLevelDoesNotShiftTheButtonsAndSpeedUpEndsAtTheMap) {
    // The list is replaced before the map opens, because the buttons are laid out from it. The
    // hidden level comes first, so counting it would push the shown one to the second button.
    Engine::GameInfo().levels.levelList = {{.name = "Hidden", .sublevelCount = 2},
                                           {.name = "Shown", .sublevelCount = 3, .includedInBuild = true}};
    Engine::SetSpeedUpMode(true);

    const LSLevelButtons& buttons = *OpenMap().levelButtons;

    EXPECT_EQ(buttons.GetLevelName(0), "Shown");
    EXPECT_EQ(buttons.GetButton(0)->sublevelCount, 3);
    // The list has one level to show, so the button after it stands for levels still to come.
    EXPECT_TRUE(buttons.GetButton(1)->coming_soon);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(MapAndShopTest, TheMapCentresTheNextLevelClearOfTheButtonsAndFramesTheOneAfterItWhole) {
    // With index 3 completed, the next level is index 4 and the one after it is index 5, which are
    // the two buttons looked up below.
    Engine::GameState().Levels.maxCompletedLevelIndex = 3;
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        Screen::SetSize(width, height);
        const LS& ls = OpenMap();
        const Camera& camera = *Camera::Main();
        // The sign and the chest are sprites that face the camera: these are their lowest and rightmost points.
        const auto edge = [&](const SceneObject& sprite, const Vec3& towards) {
            // Steps half the sprite's width from its centre in the world and then projects the
            // point, so perspective is taken into account.
            return camera.WorldToScreen(sprite.Position() + sprite.Get<SpriteRenderer>()->size.x / 2 * towards);
        };
        const Vec3 level = camera.WorldToScreen(ls.levelButtons->GetButtonPosition(4));
        EXPECT_NEAR(level.x, width / 2.0f, 1) << width << "x" << height;
        const SceneObject& sign = *ls.levelButtons->current_level_button->title->Object().Parent();
        const Rect row = ls.freeChestButton->Get<UiRect>()->ScreenRect();
        // It is enough for the sign to clear the row in one direction: its lowest point above the
        // buttons, or its leftmost point to the right of them.
        EXPECT_TRUE(edge(sign, -Axis::Up).y > row.max.y || edge(sign, -Axis::Right).x > row.max.x)
            << "the number is clear of the buttons at " << width << "x" << height;
        EXPECT_LT(edge(*ls.levelButtons->GetButton(5)->chest, Axis::Right).x, width)
            << "the level after it is whole at " << width << "x" << height;
    }
}

TEST_F(MapAndShopTest, GoalsAreWorded) {
    using Type = DataLevelGoal::Type;
    // The cases cover the singular, a fraction cut to a whole number of shots, the thousands
    // separator, a share turned into a percentage in place of [x], and a goal whose [x] is left as
    // it stands.
    const std::pair<DataLevelGoal, const char*> cases[] = {
        {{.type = Type::UseNShots, .targetValue = 1}, "<color=#881616>1</color> shot"},
        {{.type = Type::UseNShots, .targetValue = 2.4f}, "<color=#881616>2</color> shots"},
        {{.type = Type::AchieveScore, .targetValue = 1500}, "<color=#881616>1,500</color> score"},
        {{.type = Type::AchieveDestroyRate, .text = "Wreck [x]", .targetValue = 0.8f}, "Wreck 80%"},
        {{.type = Type::CrushById, .text = "Crush [x]"}, "Crush [x]"},
    };
    for (const auto& [goal, wording] : cases) {
        EXPECT_EQ(GoalRow::Wording(goal), wording);
    }
}

TEST_F(MapAndShopTest, CounterCatchesUpWithItsBalanceAsCoinsLand) {
    LootSpawner& counter = *Show("GemWidget").Get<LootSpawner>();
    counter.SetCount(3, true);

    counter.Spawn({100, 100, 0}, 23, false);
    // The balance takes in all 23 coins as soon as they are sent, 3 + 23 = 26, while the label
    // waits for them to land.
    EXPECT_EQ(counter.Balance(), 26);
    EXPECT_EQ(counter.coinCounter->Text(), "3");
    Run(2);
    EXPECT_EQ(counter.coinCounter->Text(), "26");
}

TEST_F(MapAndShopTest, RankBannerLeadsToTheLevelUpPanel) {
    UITimer& timer = *Show("TimerLabel").Get<UITimer>();
    timer.StartTimer(2);
    Player().player.level = 2;
    // The level was written directly, so the values cached for it have to be refreshed before the
    // banner and the panel read them.
    PlayerXP::UpdateCachedLevelParams();
    PlayerXP::SetLevelUpPending(true);

    PlayerRankWidget::ShowWithStars(0, 1, 3, {}, false, nullptr, false);
    Run(1.05f);
    // 1.05 s of the 2 s are gone and 0.95 s remain, shown with one digit and the rest cut off.
    EXPECT_EQ(timer.TimeText()->Text(), "0.9");
    Run(2);

    const LevelUpPanel* panel = Scene::Find<LevelUpPanel>();
    ASSERT_TRUE(panel);
    // The panel names the level just reached, one above the 2 that was set.
    EXPECT_EQ(panel->levelText->Text(), "3");
    EXPECT_EQ(panel->scoreMultText->Text(), "<size=34>x</size>1.1 <color=green>(+0.05)</color>");
    EXPECT_FALSE(timer.Object().IsActive());
}

TEST_F(MapAndShopTest, ATimerTicksAtOnceAndABannerWithoutItsPartsIsNotShown) {
    UITimer& timer = *Show("TimerLabel").Get<UITimer>();
    timer.StartTimer(3);
    EXPECT_EQ(timer.TimeText()->Text(), "3.0");
    Run();
    // A single frame takes less than a tenth of a second, yet the label already reads 2.9, because
    // the digits are cut and not rounded.
    EXPECT_EQ(timer.TimeText()->Text(), "2.9");

    // The banner is built with none of the parts it fills in, and the call has to report that by
    // returning null instead of showing it.
    PlayerRankWidget& bare = *Build(R"({"components": {"PlayerRankWidget": {}}})").Get<PlayerRankWidget>();
    EXPECT_EQ(PlayerRankWidget::ShowWithStars(0, 1, 3, {}, true, &bare, false), nullptr);
}

TEST_F(MapAndShopTest, TwoFingersThatHardlyMoveHoldTheMapStill) {
    LSCameraController& camera = *OpenMap().cameraController;
    const float x = camera.Position().x;
    // Both fingers move by the same amount, so they stay 300 pixels apart and ask for a shift
    // without a zoom. Half a pixel still counts as holding still, and 3 pixels do not.
    for (const auto& [dx, moves] : {std::pair(0.4f, false), {0.5f, false}, {3.0f, true}}) {
        const Finger fingers[] = {{.id = 1, .position = {300 + dx, 300}, .previousPosition = {300, 300}},
                                  {.id = 2, .position = {600 + dx, 300}, .previousPosition = {600, 300}}};
        // The gesture is taken even when the map stays where it is, so the return value does not
        // tell whether the camera moved.
        EXPECT_TRUE(camera.ZoomYaw(fingers)) << dx;
        EXPECT_EQ(camera.Position().x != x, moves) << dx;
    }
}

TEST_F(MapAndShopTest, ABoostsPageIsReportedWhileItShowsAndHiddenByAnotherPage) {
    GameEconomy::ShowShop({.focusPage = ShopWindow::NavigationTarget::Upgrades});
    ShopWindow& window = *ShopWindow::Instance();
    // The page is made by hand beside the coins panel and then put into the window's field, since
    // both GetCurrentPage and Navigate reach it through that field.
    SceneObject& page = Build(R"({"components": {"ShopBoostsPanel": {}}})", window.coinsPanel->Object().Parent());
    window.boostsPanel = page.Get<ShopBoostsPanel>();
    // The upgrades page was opened first and is hidden by hand, leaving the boosts page as the one
    // that shows.
    window.upgradesPanel->Object().SetActive(false);
    EXPECT_EQ(window.GetCurrentPage(), ShopWindow::NavigationTarget::Boosts);

    window.Navigate(ShopWindow::NavigationTarget::Upgrades, ShopWindow::NavigationTarget::None);
    EXPECT_FALSE(page.IsActiveSelf());
    EXPECT_EQ(window.GetCurrentPage(), ShopWindow::NavigationTarget::Upgrades);
}

TEST_F(MapAndShopTest, CrushableButtonBurstsOnce) {
    CrushableButton& button = *Build(R"({"scale": 3, "components": {"MeshRenderer": {"mesh": "Cube"}, "BoxCollider": {},
        "RigidBody": {"isKinematic": true}, "BlockPrototype": {"chunks": "CutChunks"},
        "CrushableButton": {"info": "StoneInfo"}}})")
                                   .Get<CrushableButton>();

    button.OnTap3D({});
    // Counted between the two taps, with no frame in between, so the second tap meets the button
    // at its most likely moment to burst again.
    const std::size_t pieces = Scene::FindAll<Chunk>().size();
    button.OnTap3D({});
    Run(0.5f);

    EXPECT_GT(pieces, 1u);
    // The same number after half a second shows both that no second burst followed and that no
    // piece has gone yet.
    EXPECT_EQ(Scene::FindAll<Chunk>().size(), pieces);
}

TEST_F(MapAndShopTest, PlainStartPanelNamesTheLevelAndStartsOrClosesOnce) {
    const std::string level = Engine::GameInfo().levels.GetFirstLevelName();
    const std::filesystem::path art = Resources::FileAt("Textures/Chests/chest_rays").value();
    std::filesystem::create_directories(Folder() / "content/Data/Levels/Thumbnails");
    // Any picture will do as the level's thumbnail. It is copied under the level's name with its
    // own extension into an extra content folder, which is added before a panel looks for it.
    std::filesystem::copy_file(art, Folder() / "content/Data/Levels/Thumbnails" / (level + art.extension().string()));
    Resources::AddRoot(Folder() / "content");
    LS& map = OpenMap();
    // Builds a fresh panel at every call, because closing or starting uses one up.
    const auto panel = [&] {
        LSLevelStartPanel& panel = *Build(R"({"components": {"LSLevelStartPanel": {"levelTitle": "Title",
            "levelNumber": "Number", "levelThumbnail": "Picture"}}, "children": [{"name": "Title", "components":
            {"Label": {}}}, {"name": "Number", "components": {"Label": {}}}, {"name": "Picture", "components":
            {"Image": {}}}]})")
                                        .Get<LSLevelStartPanel>();
        panel.Init(level);
        return &panel;
    };

    const Ref<LSLevelStartPanel> closing = panel();
    EXPECT_EQ(closing->levelTitle->Text(), Engine::GameInfo().levels.GetItem(level)->title);
    EXPECT_EQ(closing->levelNumber->Text(), "Level 1");
    EXPECT_TRUE(closing->levelThumbnail->sprite);
    // The map's controls are hidden first, as they are under a start panel, so that their return
    // can be put down to the close button.
    map.ShowUI(false);
    closing->CloseButtonHandler();
    EXPECT_TRUE(map.ui->IsActive()) << "the map comes back";
    // The panel is destroyed with the next frame, not within the handler, so one frame passes
    // before the Ref is expected to be empty.
    Run();
    EXPECT_FALSE(closing);

    // The log has to exist before the taps, since it records only what happens while it is alive.
    const EventLog<Events::StartGame> starts;
    LSLevelStartPanel& starting = *panel();
    starting.StartButtonHandler();
    starting.StartButtonHandler();
    starting.CloseButtonHandler();
    // Two starts and a close on the same panel must give one event: the first tap settles the
    // matter.
    ASSERT_EQ(starts.events.size(), 1u);
    EXPECT_EQ(starts.events[0], LevelStartType::Start);

    // The loader picks its picture by the target level, so the name is set before the object is
    // built.
    Engine::SetTargetLevelName(level);
    const SceneObject& loader = Build(R"({"components": {"Image": {}, "ThumbnailLoader": {"thumbnail": "."}}})");
    EXPECT_TRUE(loader.Get<Image>()->sprite);
}

TEST_F(MapAndShopTest, ComingSoonButtonAsksForARating) {
    // With a single level in the list, button 1 is the first one past its end and so is the one
    // marked as coming soon.
    Engine::GameInfo().levels.levelList = {{.name = "Only", .sublevelCount = 1, .includedInBuild = true}};
    LS& map = OpenMap();
    LSLevelButton& next = *map.levelButtons->GetButton(1);
    ASSERT_TRUE(next.coming_soon);
    next.OnTap3D({});
    ASSERT_TRUE(map.simpleDialog->Object().IsActive());
    EXPECT_EQ(map.simpleDialog->titleText->Text(), "More levels are coming...");
    map.simpleDialog->OKHandler();
    Run();
    EXPECT_TRUE(Scene::Find<RatingView>());
}

TEST_F(MapAndShopTest, RewardListShowsEachChestOfTheLootInTurn) {
    SceneObject& row = Build(R"({"children": [{"name": "Chest", "children": [{"components": {"Image": {}}},
        {"components": {"Label": {}}}]}, {"name": "Margin"}, {"name": "Icons", "template": "ChestIcons"}],
        "components": {"DailyQuestRewards": {"chests": "Chest", "chestIcons": "Icons", "rightMargin": "Margin"}}})");
    DataInfoLevel level;
    // Coins are no chest and the wooden chest is an item inside another reward, so only the golden
    // and the crystal chest should get a place in the row.
    for (const auto& [type, inside] : {std::pair(LootType::GoldenChest, false),
                                       {LootType::Coins, false},
                                       {LootType::WoodenChest, true},
                                       {LootType::CrystalChest, false}}) {
        level.loot.items.push_back({.type = type, .subItem = inside});
    }
    row.Get<DailyQuestRewards>()->UpdateChests(level);

    std::vector<std::string> shown;
    for (const SceneObject* child : row.Children()) {
        const Label* name = child->Find<Label>();
        // A child with a label is written as its words and its picture, the others by their object
        // name, so one list checks order and content together.
        shown.push_back(name ? Concat(name->Text(), "/", child->Find<Image>()->sprite->Name()) : child->Name());
    }
    // The first chest takes the place of the model already in the row and the second is added
    // behind the icons. The margin, which started second, has to end up last.
    EXPECT_EQ(shown, (std::vector<std::string>{"Golden Chest/chest_golden", "Icons", "Crystal Chest/chest_crystal",
                                               "Margin"}));
}

TEST_F(MapAndShopTest, MedalTurnsToItsCompletedPicture) {
    const ChallengeMedal& medal = *Build(R"({"components": {"Image": {"sprite": "chest_wooden"},
        "ChallengeMedal": {"greyMedal": "chest_wooden", "completedMedal": "chest_golden"}}})")
                                       .Get<ChallengeMedal>();
    EXPECT_FALSE(medal.IsSetToCompleted());
    // Only the reference is const, for the reads around it; this call is the one that changes the
    // medal.
    const_cast<ChallengeMedal&>(medal).SetCompleted();
    EXPECT_TRUE(medal.IsSetToCompleted());
    EXPECT_EQ(medal.Get<Image>()->sprite->Name(), "chest_golden");
}

TEST_F(MapAndShopTest, VibrationSwitchIsSavedAndAServerFileIsChosenOrDropped) {
    OptionsPanel& options = *OpenMap().optionsPanel;
    const bool vibrate = Player().ui.vibrate;
    // The handler is looked up by name and called, the way a button bound to that name would do
    // it.
    Handlers::Find(options, "VibrateTapped")();
    EXPECT_NE(Player().ui.vibrate, vibrate);
    Restart();
    EXPECT_NE(Player().ui.vibrate, vibrate) << "it is saved";

    // Restart replaces the running game, so the map is opened again and the panel taken from it.
    OptionsPanel& again = *OpenMap().optionsPanel;
    again.server_button_1->SetText("Castle_A");
    again.server_button_2->SetText("Castle_B");
    // The order of the cases matters: the second tap moves the choice to the other file, and the
    // third, on the file already chosen, drops it.
    for (const auto& [handler, loads, name] : {std::tuple("ServerSwitchTapped", true, "Castle_A"),
                                               {"ServerSwitchTapped1", true, "Castle_B"},
                                               {"ServerSwitchTapped1", false, ""}}) {
        Handlers::Find(again, handler)();
        EXPECT_EQ(Engine::load_from_server, loads) << handler;
        EXPECT_EQ(Engine::server_filename, name) << handler;
        // The second button is red only while its own file is chosen, which is the middle case.
        EXPECT_EQ(again.server_button_2->color == Color(1, 0, 0), loads && name == std::string("Castle_B"));
    }
}

TEST_F(MapAndShopTest, TooltipShowsAfterTheTapAndGoesWithTimeOrTheNextFinger) {
    LSTooltips& tips = *OpenMap().lsTooltips;
    Handlers::Find(tips, "ShowGemsInfo")();
    Run();
    EXPECT_TRUE(tips.gemsInfo->IsActive());
    // The two waits straddle the hiding time: at 0.2 s before it the tooltip still shows, and at
    // 0.1 s after it the tooltip is gone.
    Run(tips.auto_hide_time - 0.2f);
    EXPECT_TRUE(tips.gemsInfo->IsActive());
    Run(0.3f);
    EXPECT_FALSE(tips.gemsInfo->IsActive()) << "it hides itself";

    Handlers::Find(tips, "ShowGemsInfo")();
    Run();
    // Asking for another tooltip while one is up must put the first away without waiting for its
    // timer.
    Handlers::Find(tips, "ShowBoostsInfo")();
    Run();
    EXPECT_FALSE(tips.gemsInfo->IsActive()) << "one at a time";
    EXPECT_TRUE(tips.boostsInfo->IsActive());
    const auto tap = [] {
        Input::Press(0, Screen::Size() / 2.0f);
        Input::Lift(0);
        Run(0.1f);
    };
    tap();
    EXPECT_FALSE(tips.boostsInfo->IsActive()) << "a finger on the map hides it";
    Handlers::Find(tips, "ShowGiftsInfo")();
    Run();
    tap();
    // The finger that hides a small tooltip leaves this one alone, because it is a notice with a
    // button of its own.
    EXPECT_TRUE(tips.gifts_info_big->IsActive()) << "the big one stays until it is closed";
}

TEST_F(MapAndShopTest, HintAtTheNextLevelStaysOutOfTheGiftBoxesNotice) {
    Engine::GameInfo().settings.xmas = true;
    Engine::GameState().Levels.maxCompletedLevelIndex = 3;
    LS& ls = OpenMap();
    // The hint starts with hidden parts, so the search covers inactive objects as well.
    SceneObject* hint = Engine::workCanvas->FindObject("LevelTapTutorial", Search::All);
    ASSERT_TRUE(hint);
    SceneObject& hand = *hint->FindObject("Hand", Search::All);
    ASSERT_TRUE(ls.lsTooltips->gifts_info_big->IsActive());
    EXPECT_FALSE(hand.IsActive()) << "it would seem to point at the notice's button";

    // The notice is hidden directly and one frame is run, so the hint has to notice the change by
    // itself.
    ls.lsTooltips->gifts_info_big->SetActive(false);
    Run();
    EXPECT_TRUE(hand.IsActive());
}

TEST_F(MapAndShopTest, TheHintsFingerComesAFifthOfASecondAfterTheHint) {
    LSTutorials& tutorials = *OpenMap().tutorials;
    tutorials.ShowMapTapTutorial(false);
    SceneObject& finger = tutorials.tutorial->Find<TweenImageAnimator>(Search::All)->Object();
    // Looks at the finger's own flag, so the result does not depend on whether something above it
    // is shown.
    EXPECT_FALSE(finger.IsActiveSelf());
    // The two waits end at 0.15 s and 0.25 s, one on each side of the fifth of a second.
    Run(0.15f);
    EXPECT_FALSE(finger.IsActiveSelf());
    Run(0.1f);
    EXPECT_TRUE(finger.IsActiveSelf());
}

TEST_F(MapAndShopTest, FirstMapLessonLeavesTheArrowOverTheNextLevelInSight) {
    Engine::GameState().Levels.maxCompletedLevelIndex = 0;
    // The sizes have shapes of 16:9, 4:3 and 20:9. The map is opened anew for each, because the
    // camera and the canvas are fitted to the screen.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1600, 720}}) {
        Screen::SetSize(width, height);
        const LS& ls = OpenMap();
        SceneObject& lesson = *Engine::workCanvas->FindObject("LevelTapTutorial", Search::All);
        // Screen heights grow upwards, so the least y is the bottom edge of the words, and the
        // arrow must lie below it.
        const float wordsBottom = lesson.FindObject("Text", Search::All)->Get<UiRect>()->ScreenRect().min.y;
        const Bounds arrow = ls.levelButtons->current_level_arrow->Find<Renderer>()->WorldBounds();
        // The arrow's box is loose about the arrow, so its middle stands for the arrow's head.
        EXPECT_GT(wordsBottom, Camera::Main()->WorldToScreen(arrow.Center()).y) << width << "x" << height;
    }
}

TEST_F(MapAndShopTest, ATooltipCalledUpAgainTogglesAndItsTimerRestoresWhatThatCallFound) {
    LSTooltips& tips = *OpenMap().lsTooltips;
    Handlers::Find(tips, "ShowGemsInfo")();
    Run(1);
    // The second call finds the tooltip showing, hides it, and starts a timer that will bring back
    // the state it found.
    Handlers::Find(tips, "ShowGemsInfo")();
    Run();
    EXPECT_FALSE(tips.gemsInfo->IsActive()) << "a second tap puts it away";
    // Counted from the second call, so it is that call's timer which runs out here and shows the
    // tooltip again.
    Run(tips.auto_hide_time);
    EXPECT_TRUE(tips.gemsInfo->IsActive()) << "and its timer gives back what the second tap found";
}

TEST_F(MapAndShopTest, GraphicsChoicesTakeEffectAtOnceAndAreSaved) {
    OpenMap();
    GraphicsPanel& panel = *Show("GraphicsPanel").Get<GraphicsPanel>();
    struct Case {
        const char* tap;
        int level;
    };
    for (const Case& c :
         {Case{"FastestTapped", 0}, {"FastTapped", 1}, {"SimpleTapped", 2}, {"GoodTapped", Quality::Highest}}) {
        Handlers::Find(panel, c.tap)();
        EXPECT_EQ(Player().ui.quality_level, c.level) << c.tap;
        // The choice is stored as it was made, but the map is drawn no lower than one step under
        // the highest level. If Highest were 3, a choice of 0 would be saved as 0 and drawn at 2.
        EXPECT_EQ(Quality::Level(), std::max(c.level, Quality::Highest - 1)) << "the map itself is never drawn lower";
        EXPECT_EQ(Quality::TargetFrameRate(), c.level < Quality::Highest ? 30 : 60) << c.tap;
    }
    // The last case chose the highest quality, so the stored frame rate is the one that goes with
    // it.
    EXPECT_EQ(Player().ui.target_fps, 60);

    for (const char* tap : {"AutomaticTapped", "ParticlesTapped", "ShowFPSTapped"}) {
        Handlers::Find(panel, tap)();
    }
    // Chosen after the switches so that a low level is the last one stored. After Restart it must
    // come back as 1, not as the higher level the map was drawn at.
    Handlers::Find(panel, "FastTapped")();
    Restart();
    EXPECT_EQ(Player().ui.quality_level, 1);
    EXPECT_TRUE(Player().ui.automatic_quality_disabled);
    EXPECT_TRUE(Player().ui.particles_disabled);
    EXPECT_TRUE(Player().ui.show_fps);
}

}  // namespace
}  // namespace pelto
