#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class LSRotatingMill final : public Component {
public:
    float rotation_speed = 0;  ///< Degrees a second.

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

}  // namespace pelto
