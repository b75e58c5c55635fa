#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Marks a far picture that `BGEnvironment` enlarges until it fills the view.
class BackgroundSprite final : public Component {
public:
    float scaleToY = 6;  ///< World units that it rises for each unit that its scale grows.

    void Describe(Fields& fields) override { fields("scaleToY", scaleToY); }
};

}  // namespace pelto
