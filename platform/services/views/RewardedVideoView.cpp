/*
 * Counts real time up to the length given to Play, then grants the placement's reward and closes.
 * Closing earlier grants nothing.
 */
#include "platform/services/views/RewardedVideoView.h"

#include <cmath>

#include "platform/services/RewardedVideo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void RewardedVideoView::Describe(Fields& fields) {
    fields("countdown", countdown);
    fields("progress", progress);
    fields("spinner", spinner);
    fields("spinRate", spinRate);
}

void RewardedVideoView::Play(std::string placement, float seconds) {
    _placement = std::move(placement);
    _seconds = seconds;
    Refresh();
}

void RewardedVideoView::OnUpdate() {
    ServiceView::OnUpdate();
    // Asked after the base update, which may just have closed the view on the back key.
    if (!IsRunning() || RewardedVideo::IsApplicationPaused()) {
        return;
    }
    _watched += Clock::RealDelta();
    if (_watched < _seconds) {
        Refresh();
        return;
    }
    // Granted before closing, so the closing callback runs with the reward already given.
    RewardedVideo::GrantReward(_placement);
    Close();
}

// With 1.2 of 5 seconds watched it shows 4. A length of 0 counts as full progress, which avoids
// dividing by zero.
void RewardedVideoView::Refresh() {
    countdown->SetText(Concat(std::ceil(_seconds - _watched)));
    progress->fillAmount = _seconds > 0 ? _watched / _seconds : 1;
    spinner->SetLocalRotation(FromEuler({0, 0, -spinRate * _watched}));
}

}  // namespace pelto
