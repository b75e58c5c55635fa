/*
 * Ties the play-on price list to its keys, with one `PlayOnCost` per try and `maxTries` stored
 * separately.
 */
#include "core/data/info/DataPlayOnCosts.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataPlayOnCosts::PlayOnCost::Describe(Fields& fields) {
    fields("cost", cost);
    fields("extraMoves", extraMoves);
}

void DataPlayOnCosts::Describe(Fields& fields) {
    fields("tries", tries);
    fields("maxTries", maxTries);
}

}  // namespace pelto
