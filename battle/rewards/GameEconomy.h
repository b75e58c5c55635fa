#pragma once

#include "battle/rewards/ShopPage.h"
#include "core/data/products/DataGameProduct.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Ref.h"

namespace pelto {

class SceneObject;

/// Spends the player's currencies. A charge succeeds at once, or changes nothing and opens the shop.
namespace GameEconomy {
struct ShopCallParams {
    ShopPage startPage = ShopPage::None;
    Action onSuccess;  ///< Runs before the state is saved.
    Action onOpen;
    Action onClose;
    Ref<SceneObject> parent;
    ShopPage focusPage = ShopPage::None;
    bool dontAsk = false;  ///< A shortfall opens the shop without a question.
};

bool CanAfford(int amount, bool hard_currency);
bool Charge(const DataGameProduct& product, const ShopCallParams& call_params);
bool Charge(int cost, DataGameProduct::PaymentType type, const ShopCallParams& call_params);
/// On a shortfall it offers to take the whole price in gems.
bool ChargeCoins(int cost, const ShopCallParams& call_params);
bool ChargeGems(int cost, const ShopCallParams& call_params);
bool ChargeBoost(const ShopCallParams& call_params);

void ShowShop(const ShopCallParams& call_params = {.focusPage = ShopPage::Gems});
bool IsShopWindowActive();
int CoinsToGems(int count);
}  // namespace GameEconomy

}  // namespace pelto
