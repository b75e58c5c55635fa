#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Places the mark of a high score along a bar.
class HSMarkPosition final : public Component {
public:
    float leftX = 0;      ///< Anchored x of the bar's start.
    float rightX = 0;     ///< Anchored x of its end.
    float maxRightX = 0;  ///< Beyond this the mark hides.

    void Describe(Fields& fields) override;

    /// `q` is 0 at the start of the bar and 1 at its end.
    void SetMark(float q);
};

}  // namespace pelto
