/*
 * Makes one entry for each chest in a level's loot, filling the template itself first and copying
 * it for the rest, then puts the icon and name into each.
 */
#include "meta/reports/DailyQuestRewards.h"

#include "core/data/info/DataInfoChest.h"
#include "core/data/info/DataInfoLootItem.h"
#include "level/file/DataInfoLevel.h"
#include "meta/chests/ChestIcons.h"
#include "meta/common/Notices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void DailyQuestRewards::Describe(Fields& fields) {
    fields("chests", chests);
    fields("chestIcons", chestIcons);
    fields("rightMargin", rightMargin);
}

void DailyQuestRewards::UpdateChests(const DataInfoLevel& level_info) {
    bool first = true;
    for (const DataInfoLootItem& item : level_info.loot.items) {
        if (!item.subItem && DataInfoChest::IsChest(item.type)) {
            // The first chest takes the template and makes no copy: three chests give the template
            // and two copies.
            UpdateChestObject(std::exchange(first, false) ? *chests : *Scene::Instantiate(chests, chests->Parent()),
                              item.type);
        }
    }
    // Comes after the loop, so that entries added there don't end up in front of the margin.
    rightMargin->BringToFront();
}

void DailyQuestRewards::UpdateChestObject(const SceneObject& obj, LootType ltype) const {
    obj.Find<Image>()->sprite = chestIcons->GetSpriteByType(ltype);
    obj.Find<Label>()->SetText(Notices::ChestName(ltype));
}

}  // namespace pelto
