#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Keeps the shot "in progress" from its activation until its object is disabled, so that the battle waits for
/// ammunition that goes on working after it has landed.
class AmmoJob final : public Component {
public:
    static int ActiveCount();
    /// Forgets every job, those still active included.
    static void ResetActiveCount();

    void OnDisable() override { DecreaseActiveCount(); }
    void OnDestroy() override { DecreaseActiveCount(); }

    /// A job counts once, however often it is activated.
    void ActivateJob();
    void DecreaseActiveCount();
};

}  // namespace pelto
