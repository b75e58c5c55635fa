#include "core/data/state/DataStateCard.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataStateCard::Describe(Fields& fields) {
    fields("type", type);
    fields("rawCount", rawCount);
    fields("level", level);
}

}  // namespace pelto
