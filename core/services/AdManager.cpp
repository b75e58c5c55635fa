/*
 * Runs one rewarded video at a time. A request is refused, granted at once in the editor, or has
 * its actions stored before the game is muted and the video shown. The reward event then takes the
 * success action, and the close event runs the other one, restores the sound and lets the next
 * video in.
 */
#include "core/services/AdManager.h"

#include <map>

#include "core/Engine.h"
#include "core/GameManagers.h"
#include "core/ServiceObject.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/CommonUtils.h"
#include "platform/audio/Audio.h"
#include "platform/base/Resettable.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

struct AdState {
    // Success actions by placement. An entry isn't removed by closing the video: it goes when the
    // reward arrives, or is replaced by the next video for that placement.
    std::map<std::string, Action> _video_actions;
    Action _on_add_close_action;
    bool adActive = false;
};
Resettable<AdState> state;

bool InEditor() {
    return Settings::Current().development_editor;
}

}  // namespace

void AdManager::Init() {
    if (!InEditor()) {
        FindAdManagerObjects();
        RewardedVideo::Start(Settings::Current().ads_app_key);
    }
}

void AdManager::FindAdManagerObjects() {
    GameManagers::CheckObject();
    FindOrMakeServiceObject("AdEvents");
}

void AdManager::ShowRewardVideo(const std::string& placement, Action onSuccess, Action onClose, Action onError) {
    // Checked first, so that a second request can't overwrite the actions of the video on screen.
    if (AdActive()) {
        onError();
        return;
    }
    if (InEditor()) {
        // In the editor the reward is given without a video, and onClose isn't run.
        onSuccess();
        return;
    }
    FindAdManagerObjects();
    if (!RewardedVideo::IsAvailable()) {
        onError();
        CommonUtils::Print("video ads not available");
        return;
    }
    if (IsRewardVideoCapped(placement)) {
        onError();
        CommonUtils::Print("capped");
        return;
    }
    AnalyticsManager::AdStart(true, placement);
    // Both actions must be in place before Show, because the events that follow look for them
    // here.
    state->_video_actions[placement] = std::move(onSuccess);
    state->_on_add_close_action = std::move(onClose);
    AdStarted();
    RewardedVideo::Show(placement);
}

bool AdManager::IsRewardVideoCapped(const std::string& placement) {
    return !InEditor() && RewardedVideo::IsCapped(placement);
}

bool AdManager::AdActive() {
    return state->adActive;
}

void AdManager::SetAdActive(bool active) {
    state->adActive = active;
}

void AdManager::AdStarted() {
    Audio::SetMasterVolume(SoundManager::off_volume);
    SetAdActive(true);
}

void AdManager::RewardVideoWatched(const std::string& placement) {
    // Extracting removes the action before it runs, so a repeated report for the same placement
    // pays once.
    if (const auto held = state->_video_actions.extract(placement)) {
        held.mapped()();
    }
    AnalyticsManager::AdComplete(true, placement);
}

void AdManager::AdClosed() {
    // The action runs while AdActive() is still true; the flag falls last.
    std::exchange(state->_on_add_close_action, nullptr)();
    // Takes the volume from the player's settings, so a game with its sound off stays silent after
    // the video.
    SoundManager::UpdateState();
    SetAdActive(false);
}

void AdManager::ShopRewardVideoWatched() {
    const int reward = Engine::GameInfo().settings.shop_gem_reward;
    DataGameState& player = Engine::GameState();
    player.gems += reward;
    player.ui.free_chest_timestamp = DataTimestamp::Now();
    player.SetDirty();
    player.ui.SetDirty();
    player.Synchronize();
    AnalyticsManager::ResourceReceived(reward, player.gems, "coin", "shop_reward_video_watched", false);
}

bool AdManager::FreeChestCooldownActive() {
    // With a cooldown of 3600 seconds, the chest is still held back at an age of 3599 and free at
    // 3600.
    return Engine::GameState().ui.free_chest_timestamp.AgeSeconds() <
           Engine::GameInfo().settings.free_chest_cooldown_seconds;
}

std::string AdManager::GetAdvertiserId() {
    return Settings::Current().ad_network;
}

}  // namespace pelto
