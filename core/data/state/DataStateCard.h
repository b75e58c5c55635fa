#pragma once

#include "core/data/CardType.h"

namespace pelto {

class Fields;

/// The player's progress on one card.
struct DataStateCard {
    CardType type = CardType::Stone;
    int rawCount = 0;  ///< Blueprints held.
    int level = 1;

    bool IsUnlocked() const { return level > 1 || rawCount > 0; }
    void Describe(Fields& fields);
};

}  // namespace pelto
