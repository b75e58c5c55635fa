#pragma once

#include "core/data/LootType.h"
#include "platform/scene/Component.h"

namespace pelto {

class ChestIcons;
struct DataInfoLevel;

/// Lists the chests that a level's loot can give.
class DailyQuestRewards final : public Component {
public:
    Ref<SceneObject> chests;  ///< The first entry, and the template of the rest.
    Ref<ChestIcons> chestIcons;
    Ref<SceneObject> rightMargin;

    void Describe(Fields& fields) override;

    void UpdateChests(const DataInfoLevel& level_info);
    void UpdateChestObject(const SceneObject& obj, LootType ltype) const;
};

}  // namespace pelto
