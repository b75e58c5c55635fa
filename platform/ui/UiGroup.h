#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Fades its subtree as a whole, on top of the alpha of each element, or lets touches pass through it.
class UiGroup final : public Component {
public:
    float alpha = 1;
    bool blocksTouches = true;

    void Describe(Fields& fields) override {
        fields("alpha", alpha);
        fields("blocksTouches", blocksTouches);
    }
};

}  // namespace pelto
