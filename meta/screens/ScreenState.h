#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

/// One screen of a `ScreenManager`, named after its object.
class ScreenState final : public Component {
public:
    std::vector<Ref<SceneObject>> gameObjects;
    bool isPopup = false;  ///< The screen before it can be returned to.

    void Describe(Fields& fields) override {
        fields("gameObjects", gameObjects);
        fields("isPopup", isPopup);
    }
};

}  // namespace pelto
