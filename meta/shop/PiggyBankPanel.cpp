/*
 * Shows the gems saved in the piggy bank and pays them out when it is broken. `BreakTapped` asks
 * for a connection and then calls `SaveRewards`, which first changes and synchronizes the state,
 * then closes the panel, and last starts an animation on the map or the victory panel. The display
 * and the payment both use `Payout`, so the number promised is the number paid.
 */
#include "meta/shop/PiggyBankPanel.h"

#include "battle_ui/GameUIController.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/utils/CommonUtils.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSLootTweener.h"
#include "platform/ui/Label.h"

namespace pelto {

void PiggyBankPanel::Describe(Fields& fields) {
    fields("gems_text", gems_text);
    fields("piggy_bank_count_text", piggy_bank_count_text);
    fields("simple_dialog", simple_dialog);
    fields("offers", offers);
}

void PiggyBankPanel::DescribeHandlers(Handlers& handlers) {
    handlers("Close", [this] { Close(); });
    handlers("BreakTapped", [this] { BreakTapped(); });
}

void PiggyBankPanel::Show(Action action) {
    on_close = std::move(action);
    Object().SetActive(true);
    UpdateView();
}

void PiggyBankPanel::UpdateView() {
    const bool xmas = Engine::GameInfo().settings.xmas;
    gems_text->SetText(std::to_string(Engine::GameState().gems));
    offers->SetActive(xmas);
    // With 30 gems this reads x30, or x30 (60) when `xmas` is set.
    piggy_bank_count_text->SetText(
        Concat("<size=75%>x</size>", Engine::GameState().piggy_bank_gems, xmas ? Concat(" (", Payout(), ')') : ""));
}

void PiggyBankPanel::Close() {
    SoundManager::PlayOneShot(Sounds::click_negative);
    Object().SetActive(false);
    // The action is taken out before it is called, so one that shows the panel again can store a
    // new action without losing it.
    std::exchange(on_close, {})();
    // Its gem counter leads to the shop, so the map's counters may have fallen behind.
    if (LS* map = LS::Instance()) {
        map->UpdateInfo();
    }
    LS::LockTaps();
}

void PiggyBankPanel::BreakTapped() {
    SoundManager::PlayOneShot(Sounds::click_positive);
    if (Notices::RequireInternet(*simple_dialog)) {
        SoundManager::PlayOneShot(Sounds::purchase_gems);
        SaveRewards();
    }
}

void PiggyBankPanel::SaveRewards() {
    CommonUtils::Print("Saving rewards!");
    DataGameState& state = Engine::GameState();
    // Read before the bank is emptied, as `Payout` would give 0 afterwards.
    const int amount = Payout();
    state.gems += amount;
    state.piggy_bank_gems = 0;
    state.SetDirty();
    state.Synchronize();
    AnalyticsManager::ResourceReceived(amount, state.gems, "coin", "piggy_bank", true);
    Close();
    // The gems are already in the state, so if there is neither a map nor a victory panel, just
    // the animation is left out.
    if (LS* map = LS::Instance()) {
        map->lootTweener->TweenPiggyBank(amount);
    } else if (VictoryPanelUI* victory = Engine::gameUIController
                                             ? Engine::gameUIController->levelFinishedPanel->victory_panel.Get()
                                             : nullptr) {
        victory->OnPiggyBankBroken(amount);
    }
}

int PiggyBankPanel::Payout() {
    return Engine::GameState().piggy_bank_gems * (Engine::GameInfo().settings.xmas ? 2 : 1);
}

}  // namespace pelto
