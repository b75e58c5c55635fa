#pragma once

#include <string>
#include <string_view>

#include "platform/math/Math.h"

namespace pelto {

class Projectile;

/// Reports what the player does to the analytics service. Gems go by the item id "coin".
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // The names of screens and events.
    static constexpr const char* rewarded_video = "rewarded_video";
    static constexpr const char* level_like = "level_like";
    static constexpr const char* level_dislike = "level_dislike";
    static constexpr const char* play_on = "play_on";
    static constexpr const char* play_session_time = "play_session_time";
    static constexpr const char* last_24h_play_sessions = "last_24h_play_sessions";
    static constexpr const char* level_selection = "level_selection";
    static constexpr const char* piggy_bank = "piggy_bank";
    static constexpr const char* options = "options";
    static constexpr const char* shop = "shop";
    static constexpr const char* level_start_panel = "level_start_panel";
    static constexpr const char* level = "level";
    static constexpr const char* clear_progress = "clear_progress";
    static constexpr const char* victory_panel = "victory_panel";
    static constexpr const char* welcome_screen = "welcome_screen";
    static constexpr const char* retry_panel = "retry_panel";
    static constexpr const char* shop_boosts = "shop_boosts";
    static constexpr const char* shop_gems = "shop_gems";
    static constexpr const char* pause_menu = "pause_menu";

    static inline int levels_started = 0;
    static inline int levels_started_including_restarts = 0;

    /// True in a development editor run, which reports nothing.
    static bool AnalyticsDisabled();

    // About the level being played; without one they report nothing.
    static void ReportLevelStart(bool hasBoost);
    static void ReportLevelComplete();
    static void ReportLevelFail();
    static void ReportLevelExit();
    static void ReportLevelLike(bool victory);
    static void ReportLevelDislike(bool victory);
    static void ReportPlayOn();
    /// Tells the attribution service of a first victory, if the level is one of its milestones.
    static void ReportLevelComplete_Attribution();

    static void ResourceReceived(int amount, int balance, std::string_view itemId, std::string_view where,
                                 bool premium);
    static void ResourceSpent(int amount, int balance, std::string_view itemId, std::string_view where, bool premium);
    static void StoreItemClick(std::string_view productId, std::string_view title, bool premium);
    static void TutorialStart(std::string_view name);
    static void TutorialComplete(std::string_view name);
    static void AchievementUnlocked(std::string_view id);
    static void AdStart(bool rewarded, std::string_view placement);
    static void AdComplete(bool rewarded, std::string_view placement);
    static void ReportVideoReward(std::string_view placement);
    static void XmasGiftCollected(int totalCount);
    static void XmasGiftsCollected();

    // Moments that are marked throughout the game but not reported.
    static void ReportScreenVisit(std::string_view /*screen*/, std::string_view /*from*/) {}
    static void ButtonTapped(std::string_view /*buttonName*/) {}
    static void ReportLevelRestart() {}
    static void ReportSessionTime() {}
    static void ReportLast24HPlaySessions() {}
    static void QualityLevelChanged(int /*level*/) {}
    static void ReportProjectileHit(const Projectile* /*projectile*/, bool /*secondTap*/, Vec3 /*position*/,
                                    std::string_view /*type*/) {}
};

}  // namespace pelto
