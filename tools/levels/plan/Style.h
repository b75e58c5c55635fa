#pragma once

#include "level/file/CastleBlockJsonData.h"

namespace pelto::maker {

class Statement;

/// How blocks are made. A line changes it for itself and for all that is indented under it.
struct Style {
    enum class Tone { First, Second, Mixed };

    CastleBlockComJsonData block = Masonry();
    BlockMaterial floors = BlockMaterial::Wood;
    Tone tone = Tone::Mixed;
    bool blue = false;  ///< Of roofs.

    /// This style with the changes that a line asks for.
    Style Amended(const Statement& statement) const;

    Style Of(BlockMaterial material) const;
    Style Toned(Tone newTone) const;
    Style ForFloors() const { return Of(floors); }

private:
    static CastleBlockComJsonData Masonry();
};

}  // namespace pelto::maker
