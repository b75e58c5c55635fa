#pragma once

#include "battle/rewards/Chest.h"
#include "meta/map/LS.h"
#include "platform/scene/Component.h"

namespace pelto {

class ChestIcons;
class ChestTimerUI;
class Image;
class Label;
class LSEventManager;
class ResourceWidget;

/// A timed chest in detail, with the price of not waiting for it.
class ChestStatusPanel final : public Component {
public:
    Ref<Image> chestIcon;
    Ref<Label> titleText;
    Ref<Label> subtitleText;
    Ref<Label> unlockCost;
    Ref<ChestIcons> chestIcons;
    Ref<ChestTimerUI> chestTimer;
    Ref<ResourceWidget> gemWidget;
    Ref<SceneObject> startButton;
    Ref<LSEventManager> lsEvents;
    /// Spacers and the two buttons beside unlocking, where a layout has them.
    Ref<SceneObject> leftMargin;
    Ref<SceneObject> rightMargin;
    Ref<SceneObject> leftButton;
    Ref<SceneObject> rightButton;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show(const Chest& shown);
    void UpdateInfo();
    void Close();
    void StartTapped();
    void UnlockNowTapped();
    /// A video does not shorten the wait.
    void WatchVideoTapped() {}
    void ShowStartButton(bool f);
    void HideVideoButton();
    void StopInvokes();

private:
    void UpdateUnlockCost();
    void UnlockNow();

    std::optional<Chest> chest;
    Ref<LS> ls;
};

}  // namespace pelto
