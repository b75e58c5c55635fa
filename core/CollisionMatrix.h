#pragma once

#include <vector>

#include "platform/data/Fields.h"

namespace pelto {

/// Which of the game's layers pass through each other. All others collide. Bodies on the cosmetic layers, what is only
/// seen, are simulated apart from the game's bodies, and touch only the scenery and each other.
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
    LayerMask cosmetic;

    void Describe(Fields& fields) {
        fields("collideWithNothing", collideWithNothing);
        fields("ignore", ignore);
        fields("cosmetic", cosmetic);
    }

    /// Hands the packaged matrix to the physics. The layers must have their names by then.
    static void ApplyPackaged();
};

}  // namespace pelto
