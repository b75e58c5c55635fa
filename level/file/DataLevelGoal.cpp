/*
 * Pairs a goal's fields with their keys in the level file; a key renamed here no longer matches
 * stored levels.
 */
#include "level/file/DataLevelGoal.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataLevelGoal::Describe(Fields& fields) {
    fields("type", type);
    fields("medalType", medalType);
    fields("text", text);
    fields("required", required);
    fields("targetId", targetId);
    fields("targetValue", targetValue);
    fields("goalId", goalId);
}

}  // namespace pelto
