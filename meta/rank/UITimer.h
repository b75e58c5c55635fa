#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// A label that counts seconds down, and hides at zero.
class UITimer final : public Component {
public:
    float updateRate = 10;  ///< A second.

    void Describe(Fields& fields) override;

    void StartTimer(float secs);
    void StopTimer();
    Label* TimeText() const;

private:
    void TimerUpdate();

    float _time = 0;
};

}  // namespace pelto
