/*
 * Lists an ammunition slot's kind and count under their stored keys.
 */
#include "core/data/AmmoSlot.h"

#include "platform/data/Fields.h"

namespace pelto {

void AmmoSlot::Describe(Fields& fields) {
    fields("type", type);
    fields("count", count);
}

}  // namespace pelto
