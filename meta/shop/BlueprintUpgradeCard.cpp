/*
 * Shows one card's level and progress, lets it be turned over, and buys its upgrades. `SetCard`
 * stores the card and `UpdateInfo` redraws everything from it; the labels do not follow later
 * changes until `UpdateInfo` runs again. Presses come in through the handlers, and those on an
 * unlocked card's info button or face turn it with `TurnCard`. An upgrade first goes through
 * `GameEconomy`, and `Upgrade` runs when the charge succeeds.
 */
#include "meta/shop/BlueprintUpgradeCard.h"

#include "battle/rewards/GameEconomy.h"
#include "battle/rewards/ShopPage.h"
#include "battle_ui/ammo/AmmoIcons.h"
#include "core/Engine.h"
#include "core/data/info/DataInfoCard.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateCard.h"
#include "core/interface/ImageHighlighter.h"
#include "level/file/DataInfoLevel.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {
namespace {

constexpr float LockedAlpha = 0.5f;
constexpr float RaisedY = 40;
constexpr float HalfTurnSeconds = 0.15f;

}  // namespace

void BlueprintUpgradeCard::Describe(Fields& fields) {
    fields("card", card);
    fields("content", content);
    fields("info", info);
    fields("frontFace", frontFace);
    fields("infoFace", infoFace);
    fields("infoText", infoText);
    fields("icon", icon);
    fields("ammoIcons", ammoIcons);
    fields("lockSprite", lockSprite);
    fields("cardTitleText", cardTitleText);
    fields("rawCardsText", rawCardsText);
    fields("levelText", levelText);
    fields("upgradeCostText", upgradeCostText);
    fields("progressBar", progressBar);
    fields("levelCircle", levelCircle);
    fields("upgradeIcon", upgradeIcon);
    fields("footer", footer);
    fields("upgradeButton", upgradeButton);
    fields("iconHighlighter", iconHighlighter);
    fields("arrowHighlighter", arrowHighlighter);
}

void BlueprintUpgradeCard::DescribeHandlers(Handlers& handlers) {
    handlers("InfoButtonPressed", [this] { InfoButtonPressed(); });
    handlers("InfoCardPressed", [this] { InfoCardPressed(); });
    handlers("UpgradeButtonPressed", [this] { UpgradeButtonPressed(); });
}

const pelto::Card& BlueprintUpgradeCard::Card() const {
    return _card;
}

void BlueprintUpgradeCard::SetCard(const pelto::Card& shown) {
    _card = shown;
    UpdateInfo();
}

void BlueprintUpgradeCard::UpdateInfo() {
    // A locked card stops here, so its labels keep whatever they held; `SetLocked` has already
    // hidden the title and the footer.
    SetLocked(!_card.State().IsUnlocked());
    if (locked) {
        return;
    }
    // The highlighter has an image of its own, which must match the icon. This also replaces the
    // lock sprite, which `SetLocked(false)` leaves in place.
    iconHighlighter->Icon()->sprite = icon->sprite = ammoIcons->GetIconByType(_card.Type());
    cardTitleText->SetText(_card.Info().title);
    levelText->SetText(std::to_string(_card.Level()));
    infoText->SetText(_card.Info().info);
    rawCardsText->SetText(_card.MaxLevelReached() ? "MAXED" : Concat(_card.RawCount(), " / ", _card.CountToUpgrade()));
    // With 3 of 10 blueprints the bar is filled to 0.3. A negative count is raised to 0, so that
    // the range does not run backwards.
    progressBar->fillAmount =
        InverseLerp(0, static_cast<float>(std::max(_card.CountToUpgrade(), 0)), static_cast<float>(_card.RawCount()));
    UpdateAnimations();
    CheckUpgradeMode();
}

void BlueprintUpgradeCard::SetLocked(bool f) {
    locked = f;
    card->SetAlpha(f ? LockedAlpha : 1);
    icon->SetAlpha(card->Alpha());
    if (f) {
        icon->sprite = lockSprite;
    }
    for (SceneObject* part : {&cardTitleText->Object(), levelCircle.Get(), upgradeIcon.Get(), footer.Get()}) {
        part->SetActive(!f);
    }
}

void BlueprintUpgradeCard::UpdateAnimations() {
    for (ImageHighlighter* highlighter : {iconHighlighter, arrowHighlighter}) {
        _card.CanUpgrade() ? highlighter->Blink() : highlighter->Stop();
    }
}

void BlueprintUpgradeCard::CheckUpgradeMode() {
    const bool ready = !_card.MaxLevelReached() && _card.CanUpgrade();
    upgradeIcon->SetActive(ready);
    upgradeButton->SetActive(ready);
    SetY(ready ? RaisedY : 0);
    upgradeCostText->SetText(std::to_string(_card.UpgradeCost()));
}

void BlueprintUpgradeCard::SetY(float y) {
    Get<UiRect>()->SetAnchoredY(y);
}

void BlueprintUpgradeCard::TurnCard(bool to_info) {
    SceneObject& body = card->Object();
    // Without this, a press during a turn would leave two tweens scaling one object.
    Tween::CancelAll(body);
    // The turn is drawn by width: 0.15 seconds to narrow to a hundredth, a change of face while
    // the card is almost edge-on, and 0.15 to widen again, 0.3 in all.
    Tween::Scale(body, {0.01f, 1, 1}, HalfTurnSeconds).SetRealTime().OnComplete(this, [this, &body, to_info] {
        to_info ? SetInfoFace() : SetFrontFace();
        Tween::Scale(body, Vec3(1), HalfTurnSeconds).SetRealTime().OnComplete(this, [this, to_info] {
            if (!to_info) {
                UpdateAnimations();
            }
        });
    });
}

void BlueprintUpgradeCard::SetFrontFace() {
    card->sprite = frontFace;
    content->SetActive(true);
    info->SetActive(false);
}

void BlueprintUpgradeCard::SetInfoFace() {
    card->sprite = infoFace;
    content->SetActive(false);
    info->SetActive(true);
}

void BlueprintUpgradeCard::InfoButtonPressed() {
    if (!locked) {
        TurnCard(true);
    }
}

void BlueprintUpgradeCard::InfoCardPressed() {
    if (!locked) {
        // `content` tells which face is up. It changes halfway through a turn, so a press in the
        // first half asks for the same face again.
        TurnCard(content->IsActiveSelf());
    }
}

void BlueprintUpgradeCard::UpgradeButtonPressed() {
    // Pressing is enough to mark the tutorial as shown, whether or not the upgrade can be made or
    // paid for.
    if (UpgradeTutorialActive) {
        Engine::GameState().ui.tutorialShownShopUpgrade = true;
        Engine::GameState().ui.SetDirty();
    }
    if (_card.CanUpgrade()) {
        // The level rises in the success callback, so a charge that does not succeed leaves the
        // card as it was.
        GameEconomy::ChargeCoins(_card.UpgradeCost(),
                                 {.startPage = ShopPage::Upgrades, .onSuccess = {this, [this] { Upgrade(); }}});
    }
}

void BlueprintUpgradeCard::Upgrade() {
    _card.Upgrade();
    UpdateInfo();
    if (info->IsActiveSelf()) {
        TurnCard(false);
    }
}

}  // namespace pelto
