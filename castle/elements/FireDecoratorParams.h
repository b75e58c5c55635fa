#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace pelto {

/// On a block's template, says how the block looks once fire has taken hold.
class FireDecoratorParams final : public Component {
public:
    static constexpr Color DefaultBurnedColor{139 / 255.0f, 114 / 255.0f, 99 / 255.0f};

    Color burnedColor = DefaultBurnedColor;

    void Describe(Fields& fields) override { fields("burnedColor", burnedColor); }
};

}  // namespace pelto
