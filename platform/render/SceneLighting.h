#pragma once

#include "platform/render/Lighting.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Makes its lighting the scene's whenever it is enabled. Once the last of them is disabled, daylight returns.
class SceneLighting final : public Component {
public:
    Lighting lighting;

    void Describe(Fields& fields) override { lighting.Describe(fields); }
    void OnEnable() override;
    void OnDisable() override;

    void Apply() const { Lighting::Current() = lighting; }
};

}  // namespace pelto
