#pragma once

namespace pelto {

/// The limits within which an editor would let a `MinMax` be set. It does nothing in the game.
struct MinMaxSliderAttribute {
    float min = 0;
    float max = 0;
};

}  // namespace pelto
