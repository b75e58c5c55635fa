/*
 * Ties the trebuchet table to its keys, with the rows under `levels` and the keys of one row in
 * `TrebuchetLevel::Describe`; `maxLevel` is stored, not computed from the rows.
 */
#include "core/data/info/DataInfoTrebuchet.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataInfoTrebuchet::TrebuchetLevel::Describe(Fields& fields) {
    fields("level", level);
    fields("HP", HP);
    fields("repairTime", repairTime);
    fields("repairHPChunk", repairHPChunk);
    fields("repairCost", repairCost);
    fields("shieldTime", shieldTime);
    fields("shieldCost", shieldCost);
}

void DataInfoTrebuchet::Describe(Fields& fields) {
    fields("levels", levels);
    fields("maxLevel", maxLevel);
}

}  // namespace pelto
