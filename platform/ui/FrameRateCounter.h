#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// While it is enabled, writes the frame rate into the label of its object.
class FrameRateCounter final : public Component {
public:
    float interval = 0.5f;  ///< Seconds over which frames are counted. Much shorter, and the number cannot be read.

    void Describe(Fields& fields) override { fields("interval", interval); }
    void OnUpdate() override;
    void OnDisable() override { Show(""); }

private:
    void Show(std::string text);

    int _frames = 0;
    float _seconds = 0;
};

}  // namespace pelto
