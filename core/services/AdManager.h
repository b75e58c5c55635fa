#pragma once

#include <string>

#include "platform/scene/Callback.h"

namespace pelto {

/// Shows rewarded videos. It mutes the game while one plays, and runs the caller's actions as the ads service reports
/// back through `AdObject`.
class AdManager {
public:
    // The placements.
    static constexpr const char* level_selection = "level_selection";
    static constexpr const char* shop = "shop";
    static constexpr const char* double_loot = "double_loot";
    static constexpr const char* score_boost_level_start = "score_boost_level_start";
    static constexpr const char* play_on = "play_on";

    AdManager() = delete;

    static void Init();

    /// `onSuccess` runs when the reward is earned and `onClose` after it, earned or not. When no video can be shown,
    /// only `onError` runs, at once.
    static void ShowRewardVideo(const std::string& placement, Action onSuccess, Action onClose = {},
                                Action onError = {});
    static bool IsRewardVideoCapped(const std::string& placement);

    /// A video is on screen.
    static bool AdActive();
    static void SetAdActive(bool active);

    static void AdStarted();
    static void RewardVideoWatched(const std::string& placement);
    static void AdClosed();

    /// Pays and saves the gems of the shop's video, and starts its cooldown.
    static void ShopRewardVideoWatched();
    static bool FreeChestCooldownActive();

    static void FindAdManagerObjects();
    static std::string GetAdvertiserId();
};

}  // namespace pelto
