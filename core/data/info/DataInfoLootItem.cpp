#include "core/data/info/DataInfoLootItem.h"

#include "core/data/Tally.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

/// Level files and saved chests name these amounts, and a table's worth of them must fit in a balance.
constexpr int LargestCount = 100'000;

}  // namespace

void DataInfoLootItem::Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("type", type);
    fields("cardType", cardType);
    Tally(fields, "countMin", countMin, 0, LargestCount);
    Tally(fields, "countMax", countMax, 0, LargestCount);
    fields("probability", probability);
    fields("subItem", subItem);
    fields("subItems", subItems);
}

}  // namespace pelto
