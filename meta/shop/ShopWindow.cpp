/*
 * Switches the shop between its treasure and upgrades pages, refreshes the balances and runs the
 * upgrade tutorial and the reward video. Each page is shown by hiding them all first, so no two
 * are left showing together. While upgrade_tutorial is set, the player can neither leave the
 * upgrades page nor close the window; a repeated check of a flag in the game state lifts that and
 * moves the tapping hand to the close button. Closing hides and destroys the canvas and then runs
 * the close action.
 */
#include "meta/shop/ShopWindow.h"

#include "battle_ui/tutorials/TutorialHelper.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/pool/ObjectPool.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/utils/CommonUtils.h"
#include "meta/common/Notices.h"
#include "meta/common/SimpleDialog.h"
#include "meta/shop/BlueprintUpgradeCard.h"
#include "meta/shop/ResourceWidget.h"
#include "meta/shop/ShopBoostsPanel.h"
#include "meta/shop/UpgradesPanel.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float FirstCheckDelay = 0.5f;
constexpr float CheckInterval = 0.1f;
constexpr float CloseHandScale = 0.8f;
constexpr float CloseHandShift = 5;  ///< To the right of the cross's middle.

}  // namespace

void ShopWindow::Describe(Fields& fields) {
    fields("main", main);
    fields("upgradesPanel", upgradesPanel);
    fields("coinsPanel", coinsPanel);
    fields("boostsPanel", boostsPanel);
    fields("coinWidget", coinWidget);
    fields("gemWidget", gemWidget);
    fields("boostWidget", boostWidget);
    fields("dialog", dialog);
    fields("shopTitle", shopTitle);
    fields("backButton", backButton);
    fields("shop_canvas", shop_canvas);
}

void ShopWindow::DescribeHandlers(Handlers& handlers) {
    handlers("BackPressed", [this] { BackPressed(); });
    handlers("ClosePressed", [this] { ClosePressed(); });
    handlers("VideoChestTapped", [this] { VideoChestTapped(); });
}

ShopWindow* ShopWindow::Instance() {
    return _instance;
}

void ShopWindow::Create(ShopPage focus_page) {
    SceneObject& window = *Scene::Instantiate(ResourceFactory::GetPrefab("ShopWindow"));
    window.BringToFront();
    window.Find<ShopWindow>()->Show(focus_page);
}

void ShopWindow::Show(ShopPage focus_page) {
    _instance = this;
    shop_canvas->SetActive(true);
    Navigate(focus_page, ShopPage::None);
}

// None leaves the page as it is, and during the upgrade tutorial only a request for the upgrades
// page is followed. The back button appears only for a player sent here from the upgrades; Show
// passes None as the start, so a newly opened treasure page has none. Boosts scrolls to the end of
// the strip, and the other targets to its beginning.
void ShopWindow::Navigate(ShopPage focus_page, ShopPage start_page) {
    if (focus_page == ShopPage::None) {
        return;
    }
    if (focus_page == ShopPage::Upgrades) {
        ShowUpgrades();
    } else if (!upgrade_tutorial) {
        backButton->SetActive(start_page == ShopPage::Upgrades);
        ShowCoins();
        focus_page == ShopPage::Boosts ? coinsPanel->ScrollToEnd() : coinsPanel->ScrollToBeginning();
    }
}

// The treasure page counts as Coins wherever its strip stands, even when it was opened for gems or
// boosts.
ShopPage ShopWindow::GetCurrentPage() const {
    return upgradesPanel->Object().IsActive()                ? ShopPage::Upgrades
           : coinsPanel->Object().IsActive()                 ? ShopPage::Coins
           : boostsPanel && boostsPanel->Object().IsActive() ? ShopPage::Boosts
                                                             : ShopPage::None;
}

void ShopWindow::SetOnClose(Action action) {
    on_close = std::move(action);
}

void ShopWindow::UpdateWidgets() {
    for (ResourceWidget* widget : {coinWidget, gemWidget, boostWidget}) {
        widget->UpdateInfo();
    }
}

void ShopWindow::ShowButtonUpgradeTutorial() {
    SceneObject* button = upgradesPanel->Object().FindObject("BlueprintUpgradeButton");
    // Without the button no hand is made and no check is started.
    if (!button) {
        return;
    }
    upgrade_tutorial = TutorialHelper::CreateTutorial(*button, TutorialHelper::TappingHand, true);
    // At the button's lower right corner.
    const Vec2 size = UiRect::RectOf(button).Size();
    // Half the width to the right and half the height down: a button of 200 by 80 gives (100,
    // -40).
    upgrade_tutorial->Get<UiRect>()->SetAnchoredPosition({size.x / 2, -size.y / 2});
    button->FindAbove<BlueprintUpgradeCard>()->UpgradeTutorialActive = true;
    // ShowUpgrades can run this method again during the tutorial, so a check that is still running
    // is stopped before a new one starts.
    CancelCall("CheckCardUpgraded");
    CallEvery("CheckCardUpgraded", FirstCheckDelay, CheckInterval, [this] { CheckCardUpgraded(); });
}

void ShopWindow::BackPressed() {
    if (!upgrade_tutorial) {
        ShowUpgrades();
        SoundManager::PlayOneShot(Sounds::click_negative);
    }
}

void ShopWindow::ClosePressed() {
    if (upgrade_tutorial) {
        return;
    }
    ObjectPool::Destroy(std::exchange(close_hand_tutorial, nullptr));
    shop_canvas->SetActive(false);
    shop_canvas->Destroy();
    // on_close is emptied before the action runs, so the same action cannot run a second time from
    // here.
    std::exchange(on_close, {})();
    SoundManager::PlayOneShot(Sounds::click_negative);
}

void ShopWindow::VideoChestTapped() {
    SoundManager::PlayOneShot(Sounds::click_positive);
    if (!Notices::RequireShopVideo(*dialog)) {
        return;
    }
    AnalyticsManager::ButtonTapped("reward_video_shop");
    // The reward callback belongs to the process and is static, so it does not depend on this
    // window still being open when the video ends. The last callback is tied to the window because
    // it uses the window's dialog.
    AdManager::ShowRewardVideo(
        AdManager::shop, {Owner::Process(), OnVideoWatched}, {},
        {this, [this] { dialog->Show("Something went wrong.", "Please try again later...", "Close"); }});
}

void ShopWindow::ShowCoins() {
    ShowBoostsWidget(true);
    HideAll();
    shopTitle->SetText("Treasure");
    coinsPanel->Show();
}

void ShopWindow::ShowUpgrades() {
    backButton->SetActive(false);
    ShowBoostsWidget(false);
    HideAll();
    shopTitle->SetText("Upgrades");
    upgradesPanel->Show();
    // The hand is made anew each time the page is shown during the tutorial. The old one is
    // destroyed at once, so that two hands never point at the button.
    if (upgrade_tutorial) {
        upgrade_tutorial->DestroyImmediate();
        ShowButtonUpgradeTutorial();
    }
}

// The flag is set outside this class, hence the polling. Clearing upgrade_tutorial is what makes
// BackPressed, ClosePressed and Navigate work again.
void ShopWindow::CheckCardUpgraded() {
    if (!Engine::GameState().ui.tutorialShownShopUpgrade) {
        return;
    }
    CancelCall("CheckCardUpgraded");
    ObjectPool::Destroy(std::exchange(upgrade_tutorial, nullptr));
    ShowTappingHandOnClose();
}

void ShopWindow::ShowTappingHandOnClose() {
    SceneObject* close = shop_canvas->FindObject("CloseButton");
    // The hand is only a hint: without a button of this name it is left out, and ClosePressed
    // works as before.
    if (!close) {
        return;
    }
    close_hand_tutorial = TutorialHelper::CreateTutorial(*close, TutorialHelper::TappingHand, true);
    close_hand_tutorial->SetLocalScale(Vec3(CloseHandScale));
    UiRect& rect = *close_hand_tutorial->Get<UiRect>();
    rect.SetAnchoredX(rect.AnchoredPosition().x + CloseHandShift);
}

void ShopWindow::ShowBoostsWidget(bool f) {
    boostWidget->Object().SetActive(f);
}

// A layout may lack main and boostsPanel, but needs the other two panels.
void ShopWindow::HideAll() {
    if (main) {
        main->SetActive(false);
    }
    upgradesPanel->Object().SetActive(false);
    coinsPanel->Object().SetActive(false);
    if (boostsPanel) {
        boostsPanel->Object().SetActive(false);
    }
}

// The watched video is recorded first and without regard to the window. Only then are the card and
// the balances refreshed, so that they read the state after the reward, and only if a shop is
// open.
void ShopWindow::OnVideoWatched() {
    CommonUtils::Print("Shop reward");
    AdManager::ShopRewardVideoWatched();
    SoundManager::PlayOneShot(Sounds::gems_reward);
    if (_instance) {
        _instance->coinsPanel->UpdateFreeChestCard();
        _instance->UpdateWidgets();
    }
}

}  // namespace pelto
