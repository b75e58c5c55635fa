#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/products/DataGameProduct.h"

namespace pelto {

/// The products of one kind, in display order.
class DataGameProductSet {
public:
    std::vector<DataGameProduct> items;

    void Describe(Fields& fields);

    /// The last product with that id, or null.
    const DataGameProduct* GetItem(const std::string& productId) const;

    /// Call after changing `items`.
    void ReconstructDicts();

private:
    std::map<std::string, size_t> _dict;
};

}  // namespace pelto
