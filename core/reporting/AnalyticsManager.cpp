/*
 * Turns game moments into named events with JSON parameters and passes them to the analytics
 * service. The public methods gather values from the current level, the battle or their arguments,
 * and small helpers add the fields that related events share. These events end in Send, which
 * drops them in a development editor run. Milestones for the attribution service take a separate
 * route and check that switch themselves.
 */
#include "core/reporting/AnalyticsManager.h"

#include <algorithm>

#include "battle/flow/GameController.h"
#include "battle/goals/LevelGoals.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"
#include "core/reporting/AttributionManager.h"
#include "core/utils/CommonUtils.h"
#include "level/Level.h"
#include "platform/base/Resettable.h"
#include "platform/services/Analytics.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

// Both lists must stay in ascending order, because they are searched with binary_search.
constexpr int AttributionMilestones[] = {0, 1, 2, 4, 9, 14, 19, 25, 30, 50, 70, 100};
constexpr int SpecialAttributionMilestones[] = {9, 19, 29, 49};

// The two counters are plain statics outside any Resettable, so they need this hook to go back to
// zero.
const ResetHook resetHook([] {
    AnalyticsManager::levels_started = 0;
    AnalyticsManager::levels_started_including_restarts = 0;
});

/// The play window keeps what the level load knew: by the time a restart's battle starts, the load's own flag is down.
bool IsRestart() {
    const GameUIController* interface = Engine::gameUIController;
    return interface && interface->playWindow && interface->playWindow->reloading;
}

void Send(std::string_view event, Json::Object parameters = {}) {
    // The one check of the switch for analytics events; callers build their parameters whether or
    // not they are sent.
    if (!AnalyticsManager::AnalyticsDisabled()) {
        Analytics::Send(event, std::move(parameters));
    }
}

void SendLevelEvent(std::string_view event, const Level& level, Json::Object parameters) {
    // Put in front of the event's own parameters, so level events begin with the same two fields.
    parameters.insert(parameters.begin(), {{"level_name", level.Info().name}, {"level_number", level.LevelNumber()}});
    Send(event, std::move(parameters));
}

void SendRating(std::string_view event, bool victory) {
    if (const Level* level = Engine::Level()) {
        Send(event, {{"level_number", level->LevelNumber()}, {"victory", victory}});
    }
}

const char* CurrencyKind(bool premium) {
    return premium ? "premium" : "soft";
}

// Gains and spending share this layout and differ only in the event name. The amount goes out as
// given, with no sign added for spending.
void SendResourceEvent(std::string_view event, int amount, int balance, std::string_view itemId, std::string_view where,
                       bool premium) {
    Send(event, {{"kind", CurrencyKind(premium)},
                 {"context", std::string(where)},
                 {"amount", amount},
                 {"item_id", std::string(itemId)},
                 {"balance", balance}});
}

// The network comes from the settings at the moment of sending, so callers name only the
// placement.
void SendAdEvent(std::string_view event, bool rewarded, std::string_view placement) {
    Send(event,
         {{"rewarded", rewarded}, {"network", Settings::Current().ad_network}, {"placement", std::string(placement)}});
}

}  // namespace

bool AnalyticsManager::AnalyticsDisabled() {
    return Settings::Current().development_editor;
}

void AnalyticsManager::ReportLevelStart(bool hasBoost) {
    if (const Level* current = Engine::Level()) {
        // A restart is reported as a start too, told apart by the restarting field.
        SendLevelEvent("level_start", *current,
                       {{"boost", hasBoost}, {"restarting", IsRestart()}, {"double_score", Engine::double_score}});
    }
}

void AnalyticsManager::ReportLevelComplete() {
    if (const Level* current = Engine::Level()) {
        SendLevelEvent("level_complete", *current,
                       {{"score", current->Stats().score},
                        {"star_count", Engine::levelGoals ? Engine::levelGoals->GetMedalCount() : 0}});
    }
}

void AnalyticsManager::ReportLevelFail() {
    if (const Level* current = Engine::Level()) {
        SendLevelEvent("level_fail", *current,
                       {{"score", current->Stats().score}, {"shot_count", current->Stats().nshots}});
    }
}

void AnalyticsManager::ReportLevelExit() {
    const GameController* battle = Engine::gameController;
    // The time and restart count come from the battle, so leaving a level that has no battle
    // controller reports nothing.
    if (const Level* current = Engine::Level(); current && battle) {
        SendLevelEvent("level_quit", *current,
                       {{"level_time_ignoring_restarts", battle->LevelTimeIgnoringRestarts()},
                        {"total_restarts", battle->LastLevelRestarts()}});
    }
}

void AnalyticsManager::ReportLevelLike(bool victory) {
    SendRating(level_like, victory);
}

void AnalyticsManager::ReportLevelDislike(bool victory) {
    SendRating(level_dislike, victory);
}

void AnalyticsManager::ReportPlayOn() {
    if (const Level* current = Engine::Level()) {
        Send(play_on, {{"level_number", current->LevelNumber()}, {"try", current->PlayOnTry()}});
    }
}

void AnalyticsManager::ReportLevelComplete_Attribution() {
    const Level* current = Engine::Level();
    // Calls to the attribution service do not pass through Send, so the development switch is
    // checked here.
    if (!current || AnalyticsDisabled()) {
        return;
    }
    const int number = current->LevelNumber();
    // The lists are tested independently, so one level can count in both. Level 9 makes both
    // reports, level 4 only the first, level 29 only the special one and level 3 neither. Whether
    // this is the first victory is not checked here; the caller must see to that.
    if (std::ranges::binary_search(AttributionMilestones, number)) {
        AttributionManager::LevelAchieved(number, current->Stats().score);
    }
    if (std::ranges::binary_search(SpecialAttributionMilestones, number)) {
        AttributionManager::SpecialLevelAchieved(number, current->Stats().score);
    }
}

void AnalyticsManager::ResourceReceived(int amount, int balance, std::string_view itemId, std::string_view where,
                                        bool premium) {
    SendResourceEvent("item_acquired", amount, balance, itemId, where, premium);
}

void AnalyticsManager::ResourceSpent(int amount, int balance, std::string_view itemId, std::string_view where,
                                     bool premium) {
    SendResourceEvent("item_spent", amount, balance, itemId, where, premium);
}

void AnalyticsManager::StoreItemClick(std::string_view productId, std::string_view title, bool premium) {
    Send("store_item_click",
         {{"kind", CurrencyKind(premium)}, {"item_id", std::string(productId)}, {"item_name", std::string(title)}});
}

// Start and completion carry the same tutorial_id, which is what pairs them up.
void AnalyticsManager::TutorialStart(std::string_view name) {
    Send("tutorial_start", {{"tutorial_id", std::string(name)}});
}

void AnalyticsManager::TutorialComplete(std::string_view name) {
    Send("tutorial_complete", {{"tutorial_id", std::string(name)}});
}

void AnalyticsManager::AchievementUnlocked(std::string_view id) {
    Send("achievement_unlocked", {{"achievement_id", std::string(id)}});
}

void AnalyticsManager::AdStart(bool rewarded, std::string_view placement) {
    // Prints the ad network even when analytics are disabled, since only Send checks the switch.
    CommonUtils::Print("ADVERTISER ID:", Settings::Current().ad_network);
    SendAdEvent("ad_start", rewarded, placement);
}

void AnalyticsManager::AdComplete(bool rewarded, std::string_view placement) {
    SendAdEvent("ad_complete", rewarded, placement);
}

void AnalyticsManager::ReportVideoReward(std::string_view placement) {
    // The rewarded field is fixed to true, because this event is only about videos that give a
    // reward.
    SendAdEvent("ad_offer", true, placement);
}

void AnalyticsManager::XmasGiftCollected(int totalCount) {
    // Carries the total that the caller passes; no count is kept here.
    Send("gift_collected", {{"total_count", totalCount}});
}

void AnalyticsManager::XmasGiftsCollected() {
    Send("all_gifts_collected");
}

}  // namespace pelto
