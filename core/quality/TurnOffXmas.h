#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Shows its object only in the festive season.
class TurnOffXmas final : public Component {
public:
    bool invert = false;  ///< Shows it only outside the season instead.

    void Describe(Fields& fields) override { fields("invert", invert); }
    void OnCreate() override;
};

}  // namespace pelto
