#pragma once

#include "battle/rewards/ShopPage.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;
class ResourceWidget;
class ShopBoostsPanel;
class ShopCoinsPanel;
class SimpleDialog;
class UpgradesPanel;

/// The shop: a page of treasure and a page of upgrades. It is opened through `GameEconomy`, and gone once it is closed.
class ShopWindow final : public Component {
public:
    using NavigationTarget = ShopPage;

    Ref<SceneObject> main;  ///< Hidden by the first change of page.
    Ref<UpgradesPanel> upgradesPanel;
    Ref<ShopCoinsPanel> coinsPanel;
    Ref<ShopBoostsPanel> boostsPanel;  ///< Where the layout has one.
    Ref<ResourceWidget> coinWidget;
    Ref<ResourceWidget> gemWidget;
    Ref<ResourceWidget> boostWidget;
    Ref<SimpleDialog> dialog;
    Ref<Label> shopTitle;
    Ref<SceneObject> backButton;
    Ref<SceneObject> shop_canvas;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override { _instance = this; }
    void OnDisable() override { _instance = nullptr; }

    /// The window that is showing, if any.
    static ShopWindow* Instance();
    static void Create(ShopPage focus_page);
    void Show(ShopPage focus_page);
    void Navigate(ShopPage focus_page, ShopPage start_page);
    ShopPage GetCurrentPage() const;
    void SetOnClose(Action action);
    void UpdateWidgets();
    /// Points at the first card that can be upgraded, and keeps the player here until they have tried.
    void ShowButtonUpgradeTutorial();

    void BackPressed();
    void ClosePressed();
    void VideoChestTapped();

private:
    void ShowCoins();
    void ShowUpgrades();
    void HideAll();
    void ShowBoostsWidget(bool f);
    void CheckCardUpgraded();
    void ShowTappingHandOnClose();
    static void OnVideoWatched();

    static inline Ref<ShopWindow> _instance;
    Action on_close;
    Ref<SceneObject> upgrade_tutorial;
    Ref<SceneObject> close_hand_tutorial;
};

}  // namespace pelto
