#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Holds a `GameController`'s settings in a scene that runs no battle. It has no behaviour.
class REController final : public Component {
public:
    static constexpr float TweenTimeToNextLevel = 2;  ///< Seconds.
    static inline bool reloadingCurrentLevel = false;

    bool scene_dev_mode = false;
    float pvp_build_up_delay = 2;  ///< Seconds.

    void Describe(Fields& fields) override {
        fields("scene_dev_mode", scene_dev_mode);
        fields("pvp_build_up_delay", pvp_build_up_delay);
    }
};

}  // namespace pelto
