/*
 * Sells or gives the player a way to continue a lost battle. Show picks the shot on offer and the
 * prices, and the button handlers either charge gems through Buy or start a reward video. Each
 * successful route ends in GiveExtraAmmo, which resumes the battle, delivers the shot and closes
 * the panel; buying supplies also sends a boost crate. Declining leads to the game-over panel
 * instead.
 */
#include "battle_ui/results/PlayOnPanel.h"

#include "battle/flow/GameController.h"
#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/ShopPage.h"
#include "battle/touch/TouchController.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/ammo/AmmoIcons.h"
#include "battle_ui/ammo/AmmoPanel.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "battle_ui/results/LevelFinishedPanel.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/info/DataInfoCard.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/UIUtils.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/services/AdManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "level/Level.h"
#include "meta/shop/ResourceWidget.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoBox.h"
#include "weapons/ammo/BoostSpawner.h"

namespace pelto {
namespace {

constexpr float FiringDelay = 0.2f;
constexpr float BoostPlayOnDelay = 0.25f;  ///< Real seconds after the crate has arrived.

}  // namespace

void PlayOnPanel::Describe(Fields& fields) {
    fields("costText", costText);
    fields("extra_ammo_cost_text", extra_ammo_cost_text);
    fields("subText", subText);
    fields("title", title);
    fields("freeAmmo", freeAmmo);
    fields("ammoIcons", ammoIcons);
    fields("hideUITime", hideUITime);
    fields("gemWidget", gemWidget);
    fields("appear_sound", appear_sound);
    fields("extra_ammo_dialog", extra_ammo_dialog);
    fields("dialog_button", dialog_button);
    fields("dialog_button_text", dialog_button_text);
    fields("dialog_text", dialog_text);
}

void PlayOnPanel::DescribeHandlers(Handlers& handlers) {
    handlers("GetSuppliesPressed", [this] { GetSuppliesPressed(); });
    handlers("GetExtraAmmoTapped", [this] { GetExtraAmmoTapped(); });
    handlers("GemsPlusTapped", [this] { GemsPlusTapped(); });
    handlers("ClosePressed", [this] { ClosePressed(); });
    handlers("WatchVideoPressed", [this] { WatchVideoPressed(); });
    handlers("CloseExtraAmmoDialog", [this] { CloseExtraAmmoDialog(); });
}

void PlayOnPanel::Show() {
    // The panel object is reused, so both flags are reset for each offer: purchases work again and
    // the video may be suggested once more.
    _closed = _watch_video_offered = false;
    // Chosen once per showing and kept, so the shot named in the text and drawn as an icon is the
    // one GiveExtraAmmo later delivers.
    _extra_type = Engine::Level()->Ammo().GetRandomExtraAmmo();
    // Both prices are fixed here, so the amount charged matches the labels for as long as this
    // offer is open.
    _cost = Engine::Level()->GetCurrentPlayOnCosts().cost;
    _extra_ammo_cost = Engine::GameInfo().settings.play_on_extra_ammo;
    // Shots may be left: the last defender's fall ends a battle whose required wreckage or target is still to do.
    title->SetText(Engine::Level()->Ammo().IsEmpty() ? "Out of shots!" : "The castle stands");
    UpdateInfo();
    Object().SetActive(true);
    // Starts fully transparent so that the fade below has something to fade in from.
    UIUtils::SetAlpha(Object(), 0);
    UIUtils::TweenShowUI(Object(), true, hideUITime, {.tween_to_target_alpha = true});
    SoundManager::PlayOneShot(appear_sound);
}

void PlayOnPanel::GetSuppliesPressed() {
    // The grant runs only when the charge succeeds. GiveExtraAmmo comes first and closes the
    // panel, which is why SpawnBoost must work with the panel already hidden.
    Buy("play_on_get_supplies", _cost, [this] {
        AnalyticsManager::ResourceSpent(_cost, Engine::GameState().gems, "coin", "play_on_get_supplies", false);
        GiveExtraAmmo();
        SpawnBoost();
    });
}

void PlayOnPanel::GetExtraAmmoTapped() {
    Buy("play_on_get_extra_ammo", _extra_ammo_cost, [this] { GiveExtraAmmo(); });
}

void PlayOnPanel::GemsPlusTapped() {
    AnalyticsManager::ButtonTapped("play_on_gems_plus");
    // The shop can change the balance, so the gem widget is refreshed when it closes.
    GameEconomy::ShowShop({.onClose = {this, [this] { gemWidget->UpdateInfo(); }}, .focusPage = ShopPage::Gems});
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void PlayOnPanel::ClosePressed() {
    Close();
    Engine::gameUIController->levelFinishedPanel->ShowGameOver();
    SoundManager::PlayOneShot(Sounds::click_negative);
}

void PlayOnPanel::WatchVideoPressed() {
    // The offer dialog is closed before the video starts, and the same dialog object is opened
    // again with other text if the video fails.
    CloseExtraAmmoDialog();
    AdManager::ShowRewardVideo(AdManager::play_on, {this, [this] { GiveExtraAmmo(); }}, {},
                               {this, [this] { RewardVideoFailed(); }});
}

void PlayOnPanel::RewardVideoFailed() {
    ShowDialog("Something went wrong.\nPlease try again later.", "Close", false);
}

void PlayOnPanel::CloseExtraAmmoDialog() {
    extra_ammo_dialog->SetActive(false);
}

void PlayOnPanel::UpdateInfo() {
    costText->SetText(std::to_string(_cost));
    extra_ammo_cost_text->SetText(std::to_string(_extra_ammo_cost));
    subText->SetText("Buy Supplies, get a FREE <color=#a32420>" + Engine::GameInfo().cards.GetItem(_extra_type)->title +
                     "</color>!");
    freeAmmo->sprite = ammoIcons->GetIconByType(_extra_type);
}

// Common path of both purchases: the grant is handed over as the success callback, so nothing is
// given before payment. While the shop is open the panel is hidden, and OnShopClosed brings it
// back.
void PlayOnPanel::Buy(const char* button, int price, std::function<void()> grant) {
    // After a purchase or a refusal, further presses are ignored until Show clears the flag, so
    // one offer is not charged again.
    if (_closed) {
        return;
    }
    AnalyticsManager::ButtonTapped(button);
    SoundManager::PlayOneShot(Sounds::click_positive);
    GameEconomy::ChargeGems(price, {.onSuccess = {this, std::move(grant)},
                                    .onOpen = {this, [this] { Object().SetActive(false); }},
                                    .onClose = {this, [this, price] { OnShopClosed(price); }},
                                    .focusPage = ShopPage::Gems});
}

void PlayOnPanel::OnShopClosed(int price) {
    Object().SetActive(true);
    gemWidget->UpdateInfo();
    // The exchange stands last so that the single offer is used up only when it is really made.
    // With a price of 10 and 4 gems the dialog opens the first time and not the second; with 12
    // gems the flag stays untouched.
    if (Engine::GameState().gems < price && !AdManager::IsRewardVideoCapped(AdManager::play_on) &&
        !std::exchange(_watch_video_offered, true)) {
        ShowDialog("You don’t have enough coins.\nWatch a video instead?", "Get that\nextra Ammo!", true);
    }
}

void PlayOnPanel::ShowDialog(const char* text, const char* button_text, bool button_visible) {
    dialog_button->SetActive(button_visible);
    dialog_button_text->SetText(button_text);
    dialog_text->SetText(text);
    extra_ammo_dialog->SetActive(true);
}

void PlayOnPanel::GiveExtraAmmo() {
    // Reported however the shot was earned, by gems, with supplies or by a video.
    AnalyticsManager::ResourceSpent(_extra_ammo_cost, Engine::GameState().gems, "coin", "play_on_extra_ammo", false);
    gemWidget->UpdateInfo();
    Engine::touchController->SetDisabled(false);
    Engine::touchController->SetFiringDelay(FiringDelay);
    Engine::gameController->PlayOn();
    AmmoBox& box = *Get<AmmoBox>();
    // Replaces whatever types the box held before, so the promised one is its only choice.
    box.ammo_types = {_extra_type};
    box.SpawnAmmo(true);
    Close();
}

void PlayOnPanel::SpawnBoost() {
    GameController& battle = *Engine::gameController;
    // Supplies are two play-ons: the crate counts as the second once it has arrived.
    const Action arrived{&battle, [panel = Ref(this), &battle] {
                             // The timer belongs to the battle and not to the panel, which
                             // GiveExtraAmmo has already deactivated. The second PlayOn therefore
                             // does not depend on the panel still being there.
                             Tween::After(battle, BoostPlayOnDelay, [panel, &battle] {
                                 battle.PlayOn();
                                 // The panel may have been destroyed while the crate was on its
                                 // way, so its Ref is tested before use.
                                 if (panel) {
                                     panel->Close();
                                 }
                             }).SetRealTime();
                         }};
    battle.BoostSpawner()->Spawn(*Engine::gameUIController->boostBoxStartPosition, arrived);
    // Tells the ammo panel that a boost is coming, right after the crate has been sent.
    Engine::gameUIController->playWindow->ammoPanel->WaitForBoost();
}

void PlayOnPanel::Close() {
    _closed = true;
    Object().SetActive(false);
}

}  // namespace pelto
