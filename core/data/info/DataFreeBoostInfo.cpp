/*
 * Lists the free boost step and milestones under their stored keys.
 */
#include "core/data/info/DataFreeBoostInfo.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataFreeBoostInfo::Describe(Fields& fields) {
    fields("step", step);
    fields("milestones", milestones);
}

}  // namespace pelto
