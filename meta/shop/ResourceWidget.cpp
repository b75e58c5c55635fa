/*
 * Shows the player's coins, gems or boosts on a label and opens the shop at the page for that
 * resource. The balance is read from the game state at each refresh, so no copy is kept here that
 * could fall behind. Both kinds of refresh first settle the loot counter and then set the number,
 * one with a tween and one at once.
 */
#include "meta/shop/ResourceWidget.h"

#include "battle/rewards/GameEconomy.h"
#include "battle_ui/widgets/LootSpawner.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/tweens/NumberTweener.h"
#include "meta/shop/ShopWindow.h"
#include "platform/ui/Label.h"

namespace pelto {

void ResourceWidget::Describe(Fields& fields) {
    fields("type", type);
    fields("balanceText", balanceText);
    fields("numberTweener", numberTweener);
    fields("updateOnShopClose", updateOnShopClose);
    fields("staticMode", staticMode);
}

void ResourceWidget::DescribeHandlers(Handlers& handlers) {
    handlers("PlusButtonPressed", [this] { PlusButtonPressed(); });
}

void ResourceWidget::UpdateInfo() {
    SettleCoins();
    numberTweener->TweenTo(static_cast<float>(Balance()));
}

void ResourceWidget::UpdateInfoInt(bool dont_tween) {
    if (!dont_tween) {
        UpdateInfo();
        return;
    }
    SettleCoins();
    numberTweener->InitWithNumber(Balance(), true);
}

void ResourceWidget::PlusButtonPressed() {
    if (staticMode) {
        return;
    }
    // With no shop open there is no current page to report, so the start page is None. The refresh
    // on close is opt-in: without updateOnShopClose an empty action is passed.
    const ShopWindow* shop = ShopWindow::Instance();
    GameEconomy::ShowShop({.startPage = shop ? shop->GetCurrentPage() : ShopPage::None,
                           .onClose = updateOnShopClose ? Action(this, [this] { UpdateInfo(); }) : Action(),
                           .focusPage = TypeToNavTarget(type)});
    SoundManager::PlayOneShot(Sounds::click_positive);
}

// A type other than these three gives None, which ShopWindow::Navigate takes as a request to
// change nothing.
ShopPage ResourceWidget::TypeToNavTarget(LootType type) {
    return type == LootType::Coins   ? ShopPage::Coins
           : type == LootType::Gems  ? ShopPage::Gems
           : type == LootType::Boost ? ShopPage::Boosts
                                     : ShopPage::None;
}

void ResourceWidget::SettleCoins() {
    // Coins still flying in from a chest or a level would land on the label after this and write the count they started
    // from, which may be behind a payment or a purchase made since.
    if (auto* coins = Get<LootSpawner>()) {
        coins->SetCount(Balance(), false);
    }
}

// A type without a balance here counts as 0.
int ResourceWidget::Balance() const {
    const DataGameState& state = Engine::GameState();
    return type == LootType::Coins   ? state.coins
           : type == LootType::Gems  ? state.gems
           : type == LootType::Boost ? state.boosts
                                     : 0;
}

}  // namespace pelto
