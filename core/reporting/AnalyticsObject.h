#pragma once

#include "core/reporting/AnalyticsManager.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Marks the end of a play session. It lives on the managers object, which goes only when the game quits.
class AnalyticsObject final : public Component {
public:
    void OnDestroy() override {
        AnalyticsManager::ReportSessionTime();
        AnalyticsManager::ReportLast24HPlaySessions();
    }
};

}  // namespace pelto
