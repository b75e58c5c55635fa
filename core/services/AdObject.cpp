/*
 * Passes the ads service's reward and close events to the manager, and the application's pauses to
 * the service.
 */
#include "core/services/AdObject.h"

#include "core/reporting/AnalyticsManager.h"
#include "core/services/AdManager.h"
#include "platform/services/RewardedVideo.h"

namespace pelto {

void AdObject::OnCreate() {
    RewardedVideo::Rewarded().Connect(this, [](const std::string& placement) {
        AdManager::RewardVideoWatched(placement);
        AnalyticsManager::ReportVideoReward(placement);
    });
    RewardedVideo::Closed().Connect(this, AdManager::AdClosed);
    // The game is already muted when a show fails, so it needs the same restoring as a close.
    RewardedVideo::ShowFailed().Connect(this, AdManager::AdClosed);
}

void AdObject::OnApplicationPause(bool paused) {
    RewardedVideo::SetApplicationPaused(paused);
}

}  // namespace pelto
