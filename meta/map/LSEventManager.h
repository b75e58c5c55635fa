#pragma once

#include "battle/rewards/ShopPage.h"
#include "core/events/EventManager.h"
#include "platform/scene/Component.h"

namespace pelto {

class LS;
class LSLevelButton;
class LSTouchController;
class LevelStartPanel;
enum class LevelStartType;

/// Every control of the map ends here. Most do nothing while a panel covers it.
class LSEventManager final : public Component {
public:
    Ref<LS> ls;
    Ref<LSTouchController> touchController;
    Ref<SceneObject> table;  ///< The diorama, which is hidden with the map.
    Ref<LevelStartPanel> level_start_panel;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;
    void OnDisable() override;

    void LevelTapped(int level_index);
    void LevelStartClosed();
    /// Starts that level against a rival; with no name, one of a few at random.
    void DailyQuestsTapped(const std::string& level_name);
    /// Opens the free chest if its time has come.
    void HandleChestTap();
    void ShowLS(bool f);
    void OnShopClosed();

    void PlayNextTapped();
    void ShopTapped();
    void UpgradesTapped();
    void CoinWidgetPlusTapped();
    void GemWidgetPlusTapped();
    void BoostWidgetPlusTapped();
    void ChestTapped();
    void ChestAnimationFinished();
    void MoreGemsForVideoTapped();
    void PiggyBankTapped();
    void PvPReportsTapped();
    void ScrollToLastLevelTapped();

private:
    bool IsCovered() const;
    bool RefuseLocked(int level_index) const;
    /// The tutorial draws its level over everything, the start panel included.
    void ShowTaughtLevel(bool shown) const;
    void OnStartGame(LevelStartType type);
    void OnLevelUpClosed();
    void OpenShopInPlaceOfMap(ShopPage page);
    /// What a "+" button reports: the shop screen it opens and its own name.
    struct ShopVisit {
        const char* screen;
        const char* button;
    };
    /// Unannounced, without a visit: the coins' button opens the shop silently.
    void OpenShopOverMap(ShopPage page, std::optional<ShopVisit> visit = std::nullopt);

    EventManager _eventManager;
    bool _free_chest_tutorial_was_active = false;
    bool _upgrade_tutorial_was_active = false;
    Ref<LSLevelButton> _current_level_button;
};

}  // namespace pelto
