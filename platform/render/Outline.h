#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// While enabled, draws a coloured rim round the meshes of its subtree.
class Outline final : public Component {
public:
    Color color;
    float width = 4;  ///< In 768ths of the screen's height.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The running outline that an object is under, if any.
    static const Outline* Around(const SceneObject& object);
};

}  // namespace pelto
