/*
 * Declares the two-sided upgrade card: the parts of its layout, the presses it handles, and the
 * card it shows.
 */
#pragma once

#include "battle/rewards/Card.h"
#include "platform/scene/Component.h"

namespace pelto {

class AmmoIcons;
class Image;
class ImageHighlighter;
class Label;
class Sprite;

/// A kind of ammunition on the upgrades page: its blueprints and level on the front, its description on the back.
class BlueprintUpgradeCard final : public Component {
public:
    Ref<Image> card;
    // Active while the front is up, as `info` is for the back. `InfoCardPressed` reads this to
    // choose which way to turn, so the two must change together.
    Ref<SceneObject> content;
    Ref<SceneObject> info;
    std::shared_ptr<Sprite> frontFace;
    std::shared_ptr<Sprite> infoFace;
    Ref<Label> infoText;
    Ref<Image> icon;
    Ref<AmmoIcons> ammoIcons;
    std::shared_ptr<Sprite> lockSprite;
    Ref<Label> cardTitleText;
    Ref<Label> rawCardsText;
    Ref<Label> levelText;
    Ref<Label> upgradeCostText;
    Ref<Image> progressBar;
    Ref<SceneObject> levelCircle;
    Ref<SceneObject> upgradeIcon;
    Ref<SceneObject> footer;
    Ref<SceneObject> upgradeButton;
    Ref<ImageHighlighter> iconHighlighter;
    Ref<ImageHighlighter> arrowHighlighter;
    // While true, a press of the upgrade button records that the tutorial was shown.
    bool UpgradeTutorialActive = false;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    const pelto::Card& Card() const;
    void SetCard(const pelto::Card& shown);
    void UpdateInfo();
    void SetLocked(bool f);
    void UpdateAnimations();
    void CheckUpgradeMode();
    void SetY(float y);
    void TurnCard(bool to_info);
    void SetFrontFace();
    void SetInfoFace();

    void InfoButtonPressed();
    void InfoCardPressed();
    void UpgradeButtonPressed();

private:
    void Upgrade();

    // Written with its namespace because the method `Card` hides the type's name inside the class.
    pelto::Card _card;
    bool locked = false;
};

}  // namespace pelto
