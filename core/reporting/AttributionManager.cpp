/*
 * Starts the attribution service with keys from the settings and the component's own fields, then
 * sends level milestones through static methods that callers can use without holding the
 * component.
 */
#include "core/reporting/AttributionManager.h"

#include "core/Engine.h"
#include "core/GameManagers.h"
#include "core/data/state/DataGameState.h"
#include "core/utils/CommonUtils.h"
#include "platform/services/Attribution.h"
#include "platform/services/Settings.h"

namespace pelto {

void AttributionManager::Describe(Fields& fields) {
    fields("applicationId", applicationId);
    fields("conversionDataLabel", conversionDataLabel);
}

void AttributionManager::OnCreate() {
    const Settings& settings = Settings::Current();
    Attribution::Start({.developerKey = settings.attribution_dev_key,
                        .secondKey = settings.attribution_second_key,
                        .applicationId = applicationId,
                        .conversionDataLabel = conversionDataLabel},
                       {this, [](Attribution::Notice, const std::string& text) { CommonUtils::Print(text); }});
}

void AttributionManager::LevelAchieved(int levelNumber, int score) {
    // Without the attribution manager among the game managers, a milestone is dropped silently and
    // not kept for later.
    if (GameManagers::Attribution()) {
        Attribution::Send("af_level_achieved", {{"af_level", Concat(levelNumber)}, {"af_score", Concat(score)}});
    }
}

void AttributionManager::SpecialLevelAchieved(int levelNumber, int /*score*/) {
    if (GameManagers::Attribution()) {
        // The level is part of the event name, so each milestone is an event of its own: level 9
        // sends af_level_achieved_9.
        Attribution::Send(Concat("af_level_achieved_", levelNumber),
                          {{"af_time_in_app", Concat(Engine::GameState().ui.time_in_app)}});
    }
}

}  // namespace pelto
