/*
 * Lists a card's description and its upgrade steps under their stored keys.
 */
#include "core/data/info/DataInfoCard.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataUpgradeLevel::Describe(Fields& fields) {
    fields("count", count);
    fields("cost", cost);
    fields("hardCurrency", hardCurrency);
    fields("upgradeParams", upgradeParams);
}

void DataInfoCard::Describe(Fields& fields) {
    fields("type", type);
    fields("title", title);
    fields("info", info);
    fields("defaultProbability", defaultProbability);
    fields("maxLevel", maxLevel);
    fields("boost", boost);
    // The steps carry no level number of their own, so their order in the text decides which level
    // each belongs to.
    fields("upgrades", upgrades);
}

}  // namespace pelto
