/*
 * Ties a shop product to its keys, price and appearance first, and nests what the buyer receives
 * as a whole loot table under `loot`.
 */
#include "core/data/products/DataGameProduct.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataGameProduct::Describe(Fields& fields) {
    fields("productId", productId);
    fields("title", title);
    fields("unicode", unicode);
    fields("paymentType", paymentType);
    fields("cost", cost);
    fields("icon", icon);
    fields("titleColor", titleColor);
    fields("cardFace", cardFace);
    fields("loot", loot);
}

}  // namespace pelto
