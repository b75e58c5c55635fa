#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Hears the ads service's events on behalf of `AdManager`.
class AdObject final : public Component {
public:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace pelto
