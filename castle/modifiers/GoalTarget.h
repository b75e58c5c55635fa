#pragma once

#include <string>

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Ties a block to the level's goal whose `targetId` is its `id`, whatever the case.
class GoalTarget final : public Component, public ICrushListener {
public:
    std::string id;
    int levelGoal = -1;  ///< Its goal's place among the level's goals, which bind it; -1 while it counts for none.

    void Describe(Fields& fields) override { fields("id", id); }
    void OnCrushed() override;
};

}  // namespace pelto
