/*
 * Ties a saved chest to its keys, nesting its contents under `loot`.
 */
#include "core/data/state/DataStateChest.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataStateChest::Describe(Fields& fields) {
    fields("state", state);
    fields("timestamp", timestamp);
    fields("loot", loot);
}

}  // namespace pelto
