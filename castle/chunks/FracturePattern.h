#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// How a material comes apart.
struct FracturePattern {
    float length = 2;     ///< World units of a typical piece, along the block's longest side.
    float width = 2;      ///< World units of a typical piece, across that side.
    int maxPieces = 8;    ///< Larger blocks get larger pieces instead of more.
    float slant = 0.3f;   ///< How far cuts lean, from 0 (sawn square) to 1 (long points).
    bool radial = false;  ///< Cracks run outwards from one spot, as in a pane.

    void Describe(Fields& fields) {
        fields("length", length);
        fields("width", width);
        fields("maxPieces", maxPieces);
        fields("slant", slant);
        fields("radial", radial);
    }
};

}  // namespace pelto
