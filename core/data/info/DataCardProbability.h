#pragma once

#include "core/data/CardType.h"

namespace pelto {

class Fields;

/// The weight of a kind of ammunition. Level files carry these; no rule reads them.
struct DataCardProbability {
    CardType type = CardType::Stone;
    float probability = 0;

    void Describe(Fields& fields);
};

}  // namespace pelto
