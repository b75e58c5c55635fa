#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// The map's buttons as a whole: from which level each is open, and the shop's call for attention.
class LSUIButtons final : public Component {
public:
    Ref<SceneObject> freeChestLock;
    Ref<SceneObject> shop_red_circle;
    std::vector<Ref<SceneObject>> xmas_stuff;
    // Levels that must have been won.
    int dailyQuestUnlockLevel = 5;
    int freeChestUnlockLevel = 3;
    int upgradesUnlockLevel = 2;
    int pvpReportsUnlockLevel = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void CheckRedCircle();
    bool IsFreeChestLocked() const;
    bool IsPVPReportsButtonLocked() const;
};

}  // namespace pelto
