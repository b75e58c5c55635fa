#pragma once

#include "core/data/CardType.h"

namespace pelto {

class Fields;

/// So many shots of one kind of ammunition.
struct AmmoSlot {
    CardType type = CardType::Stone;
    int count = 1;

    void Describe(Fields& fields);
    bool operator==(const AmmoSlot&) const = default;
};

}  // namespace pelto
