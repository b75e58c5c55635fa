/*
 * Takes payments in coins, gems or boosts, and opens the shop when the balance is too low. The
 * charge methods share `Spend`, which deducts the price, runs the buyer's callback and saves. They
 * return true only if the payment went through at once. After a false, the purchase may still
 * complete later, when the player accepts the offer to pay gems instead of coins.
 */
#include "battle/rewards/GameEconomy.h"

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/saves/GameStateSaver.h"
#include "meta/common/SimpleDialog.h"
#include "meta/shop/ShopWindow.h"

namespace pelto {
namespace {

constexpr float GemsPerThousandCoins = 15;

bool Spend(int& balance, int cost, const GameEconomy::ShopCallParams& call_params) {
    // Refuses before anything is touched, so a failed charge changes no state and never runs
    // `onSuccess`.
    if (balance < cost) {
        return false;
    }
    // The price and what it buys reach the disk together.
    const GameStateSaver::Batch batch;
    // Deducted first, so the shop's widgets show the new balance and a further charge made by the
    // callback cannot use the same money.
    balance -= cost;
    if (ShopWindow* shop = ShopWindow::Instance()) {
        shop->UpdateWidgets();
    }
    call_params.onSuccess();
    // Comes after the callback so that the save covers what it granted as well.
    Engine::GameState().SetDirty();
    Engine::GameState().Synchronize();
    return true;
}

}  // namespace

bool GameEconomy::CanAfford(int amount, bool hard_currency) {
    return (hard_currency ? Engine::GameState().gems : Engine::GameState().coins) >= amount;
}

bool GameEconomy::Charge(const DataGameProduct& product, const ShopCallParams& call_params) {
    return Charge(product.cost, product.paymentType, call_params);
}

bool GameEconomy::Charge(int cost, DataGameProduct::PaymentType type, const ShopCallParams& call_params) {
    // A payment type other than `HardCurrency` is charged in coins.
    return type == DataGameProduct::PaymentType::HardCurrency ? ChargeGems(cost, call_params)
                                                              : ChargeCoins(cost, call_params);
}

bool GameEconomy::ChargeCoins(int cost, const ShopCallParams& call_params) {
    if (Spend(Engine::GameState().coins, cost, call_params)) {
        return true;
    }
    // Has to come before the dialog, which belongs to the shop window and needs one to be open.
    ShowShop(call_params);
    if (!call_params.dontAsk) {
        const int gems = CoinsToGems(cost);
        // Accepting charges gems for the same purchase and leaves the coins as they are. The
        // lambda holds copies because it runs after this call has returned. If the gems fall short
        // too, `ChargeGems` makes its own offer.
        ShopWindow::Instance()->dialog->Show("You need more coins", Concat("Buy the missing ", cost, " coins?"),
                                             Concat(' ', gems, "<sprite=1>"),
                                             {Owner::Process(), [=] { ChargeGems(gems, call_params); }});
    }
    return false;
}

bool GameEconomy::ChargeGems(int cost, const ShopCallParams& call_params) {
    if (Spend(Engine::GameState().gems, cost, call_params)) {
        return true;
    }
    ShowShop(call_params);
    if (!call_params.dontAsk) {
        ShopCallParams more = call_params;
        more.focusPage = ShopPage::Gems;
        // This copy serves just to open the gem page. Nothing has been bought, so the purchase's
        // callback is not carried along.
        more.onSuccess = nullptr;
        ShopWindow::Instance()->dialog->Show("Not enough gems", "Do you want to get more?", "Get More",
                                             {Owner::Process(), [more] { ShowShop(more); }});
    }
    return false;
}

bool GameEconomy::ChargeBoost(const ShopCallParams& call_params) {
    if (Spend(Engine::GameState().boosts, 1, call_params)) {
        return true;
    }
    // Passes on the window's callbacks and parent but leaves out `onSuccess`; the shop opens on
    // boosts, whatever page the caller asked for.
    ShowShop({.onOpen = call_params.onOpen,
              .onClose = call_params.onClose,
              .parent = call_params.parent,
              .focusPage = ShopPage::Boosts});
    return false;
}

void GameEconomy::ShowShop(const ShopCallParams& call_params) {
    if (ShopWindow* shop = ShopWindow::Instance()) {
        // An open window is reused, so the dialogs can call this again to switch pages.
        shop->Navigate(call_params.focusPage, call_params.startPage);
    } else {
        ShopWindow::Create(call_params.focusPage);
    }
    // Without a handler from the caller, one set earlier on an open shop stays in place.
    if (call_params.onClose) {
        ShopWindow::Instance()->SetOnClose(call_params.onClose);
    }
    call_params.onOpen();
}

bool GameEconomy::IsShopWindowActive() {
    return ShopWindow::Instance() != nullptr;
}

int GameEconomy::CoinsToGems(int count) {
    // Rounds up, so a fraction of a gem costs a whole one: 100 coins come to 1.5 and cost 2 gems,
    // while 1000 cost exactly 15.
    return static_cast<int>(std::ceil(static_cast<float>(count) * GemsPerThousandCoins / 1000));
}

}  // namespace pelto
