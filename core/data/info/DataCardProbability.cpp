/*
 * Lists a card type and its weight under their stored keys.
 */
#include "core/data/info/DataCardProbability.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataCardProbability::Describe(Fields& fields) {
    fields("type", type);
    fields("probability", probability);
}

}  // namespace pelto
