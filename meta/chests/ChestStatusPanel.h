#pragma once

#include "battle/rewards/Chest.h"
#include "meta/map/LS.h"
#include "platform/scene/Component.h"

namespace pelto {

class ChestIcons;
class ChestTimerUI;
class Image;
class Label;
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

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show(const Chest& shown);
    void UpdateInfo();
    void Close();
    void StartTapped();
    void UnlockNowTapped();

private:
    void UpdateUnlockCost();
    void UnlockNow();

    std::optional<Chest> chest;
    Ref<LS> ls;
};

}  // namespace pelto
