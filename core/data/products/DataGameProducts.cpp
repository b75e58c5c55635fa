/*
 * Loads the shop catalogue into a temporary and replaces the current one only after a successful
 * parse, so an empty or unreadable resource leaves the old products in place.
 */
#include "core/data/products/DataGameProducts.h"

#include "core/Consts.h"
#include "core/data/DataResource.h"
#include "core/resources/ResourceFactory.h"
#include "core/utils/CommonUtils.h"

namespace pelto {

void DataGameProducts::Describe(Fields& fields) {
    fields("version", version);
    fields("gems", gems);
    fields("coins", coins);
    fields("boosts", boosts);
    fields("chests", chests);
    fields("offers", offers);
}

void DataGameProducts::Deserialize() {
    if (ResourceFactory::GetJson(Consts::GameProducts).value_or("").empty()) {
        return;
    }
    DataGameProducts parsed;
    if (!ReadDataResource(parsed, Consts::GameProducts)) {
        CommonUtils::Print("DataGameProducts parse error! (null)");
        return;
    }
    // The version already held survives the move; the one in the resource is dropped.
    parsed.version = version;
    *this = std::move(parsed);
    // The id indexes are not among the described fields, so without this `GetItem` would find
    // nothing in the new lists.
    for (DataGameProductSet* set : {&gems, &coins, &boosts, &chests, &offers}) {
        set->ReconstructDicts();
    }
}

}  // namespace pelto
