#include "meta/map/LSAndroidEscHandler.h"

#include "battle_ui/start/LevelStartPanel.h"
#include "core/services/AdManager.h"
#include "meta/chests/ChestStatusPanel.h"
#include "meta/chests/OpeningChestPanel.h"
#include "meta/common/LoadingSceneTransition.h"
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
#include "platform/input/Input.h"

namespace pelto {
namespace {

constexpr float RepeatSeconds = 0.25f;

template <class Panel>
bool CloseIfShown(Panel* panel, void (Panel::*close)()) {
    const bool shown = panel && panel->Object().IsActive();
    if (shown) {
        (panel->*close)();
    }
    return shown;
}

}  // namespace

void LSAndroidEscHandler::Describe(Fields& fields) {
    fields("ls", ls);
}

void LSAndroidEscHandler::OnLateUpdate() {
    if (Input::IsBackHeld() && Clock::RealNow() - _last_escape_tap > RepeatSeconds) {
        _last_escape_tap = Clock::RealNow();
        AndroidEsc();
    }
}

void LSAndroidEscHandler::AndroidEsc() {
    if (AdManager::AdActive() || OpeningChestPanel::Instance()) {
        return;
    }
    ShopWindow* shop = ShopWindow::Instance();
    OptionsPanel& options = *ls->optionsPanel;
    SceneObject* gifts_notice = ls->lsTooltips->gifts_info_big;
    // The piggy bank's gem counter opens the shop over it, so the shop goes first.
    const bool closed =
        CloseIfShown(ls->simpleDialog.Get(), &SimpleDialog::CloseHandler) ||
        CloseIfShown(gifts_notice ? gifts_notice->Get<SimpleDialog>() : nullptr, &SimpleDialog::CloseHandler) ||
        CloseIfShown(shop ? shop->dialog.Get() : nullptr, &SimpleDialog::CloseHandler) ||
        CloseIfShown(shop, &ShopWindow::ClosePressed) ||
        CloseIfShown(ls->piggy_bank_panel.Get(), &PiggyBankPanel::Close) ||
        CloseIfShown(ls->eventManager->level_start_panel.Get(), &LevelStartPanel::CloseButtonHandler) ||
        CloseIfShown(ls->chestStatusPanel.Get(), &ChestStatusPanel::Close) ||
        CloseIfShown(ls->pvpReportPanel.Get(), &PVPReportPanel::Close) ||
        CloseIfShown(options.graphics_panel.Get(), &GraphicsPanel::Close) ||
        CloseIfShown(ls->medalsPanel.Get(), &StatsPanel::Close) ||
        CloseIfShown(options.credits_panel.Get(), &CreditsPanel::Close) ||
        CloseIfShown(options.yes_no_dialog.Get(), &SimpleDialog::CloseHandler) ||
        CloseIfShown(&options, &OptionsPanel::CloseTapped);
    if (!closed) {
        LoadingSceneTransition::LoadSceneWithTransition("WelcomeScreen");
    }
}

}  // namespace pelto
