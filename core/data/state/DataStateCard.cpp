/*
 * Ties a card's progress to its keys, with the blueprint count read as a tally.
 */
#include "core/data/state/DataStateCard.h"

#include "core/data/Tally.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataStateCard::Describe(Fields& fields) {
    fields("type", type);
    Tally(fields, "rawCount", rawCount);
    fields("level", level);
}

}  // namespace pelto
