/*
 * Turns a press of the back key into a single step back. AndroidEsc tries the map's dialogs and
 * panels in a fixed order, from the one that lies on top to the one at the bottom, and stops at
 * the first that closes. Only when none did does it load the title scene.
 */
#include "meta/map/LSAndroidEscHandler.h"

#include "battle_ui/start/LevelStartPanel.h"
#include "core/services/AdManager.h"
#include "meta/chests/ChestStatusPanel.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SaveFailureNotice.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSEventManager.h"
#include "meta/map/LSTooltips.h"
#include "meta/options/CreditsPanel.h"
#include "meta/options/GraphicsPanel.h"
#include "meta/options/OptionsPanel.h"
#include "meta/options/StatsPanel.h"
#include "meta/reports/PVPReportPanel.h"
#include "meta/shop/PiggyBankPanel.h"
#include "meta/shop/ShopWindow.h"

namespace pelto {
void LSAndroidEscHandler::Describe(Fields& fields) {
    fields("ls", ls);
}

void LSAndroidEscHandler::OnLateUpdate() {
    if (_back_key.Pressed()) {
        AndroidEsc();
    }
}

void LSAndroidEscHandler::AndroidEsc() {
    // During an ad or while a chest is being opened, the press is dropped altogether: it closes
    // nothing and does not leave the map.
    if (AdManager::AdActive() || OpeningChestPanel::Instance()) {
        return;
    }
    ShopWindow* shop = ShopWindow::Instance();
    OptionsPanel& options = *ls->optionsPanel;
    // This notice and the shop may be absent, in which case the chain passes null for them. The
    // chain stops at its first success, so its order is the stacking order: a panel that can open
    // over another has to stand before it, as the graphics and credits panels stand before the
    // options.
    SceneObject* gifts_notice = ls->lsTooltips->gifts_info_big;
    // The piggy bank's gem counter opens the shop over it, so the shop goes first.
    const bool closed =
        BackKey::CloseIfShown(SaveFailureNotice::Dialog(), &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(ls->simpleDialog.Get(), &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(gifts_notice ? gifts_notice->Get<SimpleDialog>() : nullptr,
                              &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(shop ? shop->dialog.Get() : nullptr, &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(shop, &ShopWindow::ClosePressed) ||
        BackKey::CloseIfShown(ls->piggy_bank_panel.Get(), &PiggyBankPanel::Close) ||
        BackKey::CloseIfShown(ls->eventManager->level_start_panel.Get(), &LevelStartPanel::CloseButtonHandler) ||
        BackKey::CloseIfShown(ls->chestStatusPanel.Get(), &ChestStatusPanel::Close) ||
        BackKey::CloseIfShown(ls->pvpReportPanel.Get(), &PVPReportPanel::Close) ||
        BackKey::CloseIfShown(options.graphics_panel.Get(), &GraphicsPanel::Close) ||
        BackKey::CloseIfShown(ls->medalsPanel.Get(), &StatsPanel::Close) ||
        BackKey::CloseIfShown(options.credits_panel.Get(), &CreditsPanel::Close) ||
        BackKey::CloseIfShown(options.yes_no_dialog.Get(), &SimpleDialog::CloseHandler) ||
        BackKey::CloseIfShown(&options, &OptionsPanel::CloseTapped);
    if (!closed) {
        LoadingSceneTransition::LoadSceneWithTransition("WelcomeScreen");
    }
}

}  // namespace pelto
