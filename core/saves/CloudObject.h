#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Hears the cloud store's events on behalf of `CloudManager`. It lives on the managers object.
class CloudObject final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelto
