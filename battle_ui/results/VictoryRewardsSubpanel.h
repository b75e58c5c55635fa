#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Closes the gap that a missing chest leaves in a row of rewards.
class VictoryRewardsSubpanel final : public Component {
public:
    Ref<SceneObject> leftMargin;
    Ref<SceneObject> rightMargin;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void HideChest();
};

}  // namespace pelto
