#pragma once

#include <string>

#include "core/data/products/DataGameProductSet.h"

namespace pelto {

/// The shop's catalogue, read from the "GameProducts" resource when the account is loaded.
struct DataGameProducts {
    std::string version = "1";
    DataGameProductSet gems;
    DataGameProductSet coins;
    DataGameProductSet boosts;
    DataGameProductSet chests;
    DataGameProductSet offers;

    void Describe(Fields& fields);
    void Deserialize();
};

}  // namespace pelto
