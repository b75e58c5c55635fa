/*
 * Ties the rank ladder and its experience settings to their keys; the outer record passes `levels`
 * as a list, and `XPLevel::Describe` names the keys inside one rank.
 */
#include "core/data/info/DataInfoPlayerRank.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataInfoPlayerRank::XPLevel::Describe(Fields& fields) {
    fields("thresholdXP", thresholdXP);
    fields("title", title);
    fields("scoreMult", scoreMult);
    fields("goldMult", goldMult);
}

void DataInfoPlayerRank::Describe(Fields& fields) {
    fields("levels", levels);
    fields("xpPerWonLevel", xpPerWonLevel);
    fields("xpPerFailedLevel", xpPerFailedLevel);
    fields("xpMultPerCardUpgrade", xpMultPerCardUpgrade);
    fields("xpCompletedLevelMult", xpCompletedLevelMult);
    fields("xpLeveNumberMult", xpLeveNumberMult);
}

}  // namespace pelto
