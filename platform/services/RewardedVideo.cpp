/*
 * Shows a local view as the rewarded video and keeps a stored history of when each placement paid.
 * Show opens the view, the view reports a reward through GrantReward, and its closing emits
 * Closed. Show itself checks neither the cap nor the network, so a caller that cares asks IsCapped
 * and IsAvailable first.
 */
#include "platform/services/RewardedVideo.h"

#include "platform/base/Clock.h"
#include "platform/base/Resettable.h"
#include "platform/services/Device.h"
#include "platform/services/ServiceReplies.h"
#include "platform/services/Settings.h"
#include "platform/services/StoredRecord.h"
#include "platform/services/views/RewardedVideoView.h"

namespace pelto {
namespace {

constexpr const char* HistoryKey = "rewarded_videos";
constexpr std::int64_t CappingSpan = 24 * 60 * 60 * Clock::TicksPerSecond;

struct VideoHistory {
    std::map<std::string, std::vector<std::int64_t>> rewards;  ///< When each placement last paid, in UTC ticks.

    void Describe(Fields& fields) { fields("rewards", rewards); }
};

struct VideoState {
    bool applicationPaused = false;
    Signal<const std::string&> rewarded;
    Signal<> closed;
    Signal<> showFailed;
};
Resettable<VideoState> state;

VideoHistory RecentHistory() {
    auto history = LoadStoredRecord<VideoHistory>(HistoryKey);
    const std::int64_t now = Clock::UtcTicks();
    for (auto& [placement, times] : history.rewards) {
        // Keeps the times after now - 24 hours and up to now. A reward exactly 24 hours old no
        // longer counts, and one in the future, as after the clock is set back, is dropped so that
        // it cannot fill the cap for longer than the span.
        std::erase_if(times, [now](std::int64_t time) { return time <= now - CappingSpan || time > now; });
    }
    return history;
}

}  // namespace

void RewardedVideo::Start(const std::string& /*applicationKey*/) {
    // The local service has nobody to show its key to, and only needs its view at hand.
    Template::Named(RewardedVideoView::TemplateName);
}

bool RewardedVideo::IsAvailable() {
    return Device::IsNetworkReachable();
}

bool RewardedVideo::IsCapped(const std::string& placement) {
    // With a cap of 3, the third reward within the span reaches it; a cap of 0 holds from the
    // start. A placement without history counts as 0.
    return std::ssize(RecentHistory().rewards[placement]) >= Settings::Current().video_cap;
}

void RewardedVideo::Show(const std::string& placement) {
    if (auto* view = ServiceView::Open<RewardedVideoView>({Owner::Process(), [] { state->closed.Emit(); }})) {
        view->Play(placement, Settings::Current().video_seconds);
    } else {
        // Posted and not emitted here, so listeners hear of the failure after Show has returned.
        ServiceReplies::Post([] { state->showFailed.Emit(); });
    }
}

void RewardedVideo::GrantReward(const std::string& placement) {
    // The reward and the count against the cap are saved as one.
    const Preferences::Batch batch;
    // Starting from the recent history also prunes what is stored, so old times do not pile up.
    VideoHistory history = RecentHistory();
    history.rewards[placement].push_back(Clock::UtcTicks());
    SaveStoredRecord(HistoryKey, history);
    // Emitted while the batch is still open, so the preferences that listeners set during this
    // call are committed together with the history.
    state->rewarded.Emit(placement);
}

void RewardedVideo::SetApplicationPaused(bool paused) {
    state->applicationPaused = paused;
}

bool RewardedVideo::IsApplicationPaused() {
    return state->applicationPaused;
}

Signal<const std::string&>& RewardedVideo::Rewarded() {
    return state->rewarded;
}

Signal<>& RewardedVideo::Closed() {
    return state->closed;
}

Signal<>& RewardedVideo::ShowFailed() {
    return state->showFailed;
}

}  // namespace pelto
