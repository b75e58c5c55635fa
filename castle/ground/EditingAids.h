#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// For level editors, which call `Apply`: stands its object on a line.
class ScaleFromGround final : public Component {
public:
    bool scaleEnabled = true;
    float groundY = 0;

    void Describe(Fields& fields) override;
    void Apply();
};

/// For level editors, which call `Apply`: frees its body to move and turn in every direction.
class RigidbodyConstraintRemover final : public Component {
public:
    void Apply();
};

}  // namespace pelto
