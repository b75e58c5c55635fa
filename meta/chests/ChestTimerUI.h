#pragma once

#include "battle/rewards/Chest.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// Shows how long a timed chest takes, or has left.
class ChestTimerUI final : public Component {
public:
    Ref<Label> timerText;

    void Describe(Fields& fields) override;

    void Init(const Chest& shown);
    void UpdateInfo();
    void Stop() { CancelCalls(); }

private:
    std::optional<Chest> chest;
};

}  // namespace pelto
