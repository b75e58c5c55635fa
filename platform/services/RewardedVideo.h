#pragma once

#include <string>

#include "platform/scene/Callback.h"

/// Videos that the player watches for a reward. Here a video is a full-screen countdown, the template
/// "RewardedVideoView", which can be closed early without the reward. The rewards of each placement are capped over 24
/// hours.
namespace pelto::RewardedVideo {

void Start(const std::string& applicationKey);
/// False while offline.
bool IsAvailable();
bool IsCapped(const std::string& placement);
/// Ends in `Closed`, after `Rewarded` if it was watched to its end, or else in `ShowFailed`.
void Show(const std::string& placement);

/// A video does not run on while the player is away.
void SetApplicationPaused(bool paused);
bool IsApplicationPaused();

/// The view reports through these.
void GrantReward(const std::string& placement);
Signal<const std::string&>& Rewarded();
Signal<>& Closed();
Signal<>& ShowFailed();

}  // namespace pelto::RewardedVideo
