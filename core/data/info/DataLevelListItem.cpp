/*
 * Ties one entry of the level list to its keys, which mix two spelling styles and must stay as
 * they are.
 */
#include "core/data/info/DataLevelListItem.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataLevelListItem::Describe(Fields& fields) {
    fields("name", name);
    fields("sublevelCount", sublevelCount);
    fields("score_level", score_level);
    fields("has_gift_box", has_gift_box);
    fields("includedInBuild", includedInBuild);
}

}  // namespace pelto
