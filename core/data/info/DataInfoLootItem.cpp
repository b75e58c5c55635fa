#include "core/data/info/DataInfoLootItem.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataInfoLootItem::Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("type", type);
    fields("cardType", cardType);
    fields("countMin", countMin);
    fields("countMax", countMax);
    fields("probability", probability);
    fields("subItem", subItem);
    fields("subItems", subItems);
}

}  // namespace pelto
