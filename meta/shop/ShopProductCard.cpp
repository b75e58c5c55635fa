/*
 * Shows a product on its card and, on a tap, takes the payment and adds the loot to the game
 * state. Init keeps a copy of the product, from which both the labels and the purchase are worked
 * out. A tap passes the internet check, then the charge, and only a successful charge leads to the
 * grant; a product priced in neither currency goes straight to the grant. Without a product, a tap
 * does nothing.
 */
#include "meta/shop/ShopProductCard.h"

#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/Loot.h"
#include "core/Engine.h"
#include "core/data/LootType.h"
#include "core/data/info/DataInfoChest.h"
#include "core/data/info/DataInfoLootItem.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/utils/CommonUtils.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/shop/ShopWindow.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

using Payment = DataGameProduct::PaymentType;

}  // namespace

void ShopProductCard::Describe(Fields& fields) {
    fields("icon", icon);
    fields("titleText", titleText);
    fields("countText", countText);
    fields("costText", costText);
    fields("cost_text_unicode", cost_text_unicode);
}

void ShopProductCard::DescribeHandlers(Handlers& handlers) {
    handlers("CardTapped", [this] { CardTapped(); });
}

void ShopProductCard::Init(const DataGameProduct& shown) {
    product = shown;
    UpdateInfo();
}

void ShopProductCard::UpdateInfo() {
    if (!product) {
        return;
    }
    titleText->SetText(product->title);
    // Without a price, the gem code follows the count, so 50 boosts would read "50<sprite=1>".
    countText->SetText(GetCount() + (HasPrice() ? "" : GemCode));
    costText->SetText(GetCost());
    // Both labels get the same text and the product's unicode flag picks the one that shows. In a
    // layout without the second label, costText is left as active as it was.
    if (cost_text_unicode) {
        cost_text_unicode->SetText(GetCost());
        cost_text_unicode->Object().SetActive(product->unicode);
        costText->Object().SetActive(!product->unicode);
    }
    if (icon) {
        icon->sprite = GetIconByName(product->icon);
    }
}

std::string ShopProductCard::GetCost() const {
    return HasPrice() ? Concat(product->cost, product->paymentType == Payment::SoftCurrency ? CoinCode : GemCode) : "";
}

std::string ShopProductCard::GetCount() const {
    if (!product) {
        return "";
    }
    // Looks for the first item whose subItem is false. The card shows the count of that item
    // alone, though SaveRewards grants all such items.
    const auto first = std::ranges::find(product->loot.items, false, &DataInfoLootItem::subItem);
    return first == product->loot.items.end() ? "" : GetCountDesription(*first);
}

std::string ShopProductCard::GetCountDesription(const DataInfoLootItem& item) {
    return DataInfoChest::IsChest(item.type) ? "" : Concat(item.countMin, item.type == LootType::Coins ? CoinCode : "");
}

std::shared_ptr<Sprite> ShopProductCard::GetIconByName(const std::string& name) {
    return Resources::Named<Sprite>(name);
}

void ShopProductCard::CardTapped() {
    if (!product) {
        return;
    }
    // The sound answers the tap even when the internet check then stops the purchase.
    SoundManager::PlayOneShot(Sounds::click_positive);
    if (Notices::RequireInternet(*ShopWindow::Instance()->dialog)) {
        ChargeProduct();
        // Reports the tap rather than a sale, since it is sent whatever came of the charge.
        AnalyticsManager::StoreItemClick(product->productId, product->title, !HasPrice());
    }
}

// Needs a product; UpdateInfo and CardTapped check for one before they get here.
bool ShopProductCard::HasPrice() const {
    return product->paymentType == Payment::SoftCurrency || product->paymentType == Payment::HardCurrency;
}

void ShopProductCard::ChargeProduct() {
    // Rewards are saved before the widgets are refreshed, because the widgets read their balances
    // from the game state.
    const Action grant{this, [this] {
                           SoundManager::PlayOneShot(Sounds::purchase_gems);
                           SaveRewards();
                           ShopWindow::Instance()->UpdateWidgets();
                       }};
    if (HasPrice()) {
        GameEconomy::Charge(*product, {.onSuccess = grant});
    } else {
        grant();
    }
}

void ShopProductCard::SaveRewards() const {
    CommonUtils::Print("Saving rewards!");
    for (const DataInfoLootItem& item : product->loot.items) {
        if (!item.subItem) {
            SaveReward(item);
        }
    }
    // Marked and synchronized once after the loop, so the rewards of one purchase are saved
    // together.
    Engine::GameState().SetDirty();
    Engine::GameState().Synchronize();
}

// The amount granted is countMin. A type outside these four changes nothing.
void ShopProductCard::SaveReward(const DataInfoLootItem& item) {
    DataGameState& state = Engine::GameState();
    if (item.type == LootType::Coins) {
        state.coins += item.countMin;
    } else if (item.type == LootType::Gems) {
        state.gems += item.countMin;
        AnalyticsManager::ResourceReceived(item.countMin, state.gems, "coin", "shop", true);
    } else if (item.type == LootType::Cards) {
        Loot::SaveCards(item.cardType, item.countMin);
    } else if (item.type == LootType::Boost) {
        state.boosts += item.countMin;
        AnalyticsManager::ResourceReceived(item.countMin, state.boosts, "boost", "shop", false);
    }
}

}  // namespace pelto
