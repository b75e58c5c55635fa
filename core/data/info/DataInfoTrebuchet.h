#pragma once

#include <vector>

namespace pelto {

class Fields;

/// A table of trebuchet levels. It is part of the data formats, though no root holds one.
struct DataInfoTrebuchet {
    struct TrebuchetLevel {
        int level = 0;
        float HP = 1;
        float repairTime = 900;  ///< Seconds.
        float repairHPChunk = 0.2f;
        int repairCost = 10;
        float shieldTime = 18000;  ///< Seconds.
        int shieldCost = 29;

        void Describe(Fields& fields);
    };

    std::vector<TrebuchetLevel> levels;
    int maxLevel = 0;

    void Describe(Fields& fields);
};

}  // namespace pelto
