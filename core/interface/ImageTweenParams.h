#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Keeps its object's image see-through when a subtree is faded to its target alphas.
class ImageTweenParams final : public Component {
public:
    float targetAlpha = 0.5f;

    void Describe(Fields& fields) override { fields("targetAlpha", targetAlpha); }
};

}  // namespace pelto
