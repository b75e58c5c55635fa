#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ChestIcons;
class ChestTimerUI;
class Image;

/// The map's button for the free chest. It starts the chest's timer, jumps once that has run out, and goes with its
/// loot.
class FreeChestButton final : public Component {
public:
    Ref<Image> buttonChestImage;
    Ref<ChestIcons> chestIcons;
    Ref<ChestTimerUI> chestTimer;

    void Describe(Fields& fields) override;

    void UpdateInfo();
    void StartJumpingAnimation();
    void CancelTweens();

private:
    bool tweens_stopped = true;
};

}  // namespace pelto
