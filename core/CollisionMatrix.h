#pragma once

#include <vector>

#include "platform/data/Fields.h"

namespace pelto {

/// Which of the game's layers pass through each other. All others collide.
struct CollisionMatrix {
    struct Rule {
        LayerMask these;
        LayerMask those;

        void Describe(Fields& fields) {
            fields("these", these);
            fields("those", those);
        }
    };

    LayerMask collideWithNothing;
    std::vector<Rule> ignore;

    void Describe(Fields& fields) {
        fields("collideWithNothing", collideWithNothing);
        fields("ignore", ignore);
    }

    /// Hands the packaged matrix to the physics. The layers must have their names by then.
    static void ApplyPackaged();
};

}  // namespace pelto
