/*
 * Turns the saved graphics settings into calls on the platform's Quality, touching level and frame
 * rate only when they differ from the current ones.
 */
#include "core/quality/QualityManager.h"

#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/utils/CommonUtils.h"
#include "platform/render/Quality.h"

namespace pelto {
namespace {

constexpr int LowFrameRate = 30;

}  // namespace

void QualityManager::SetQualityLevel(int level, bool report_to_analytics) {
    if (level < 0) {
        level = Quality::Highest;
    }
    if (level != Quality::Level()) {
        Quality::SetLevel(level);
    }
    // This reads the saved quality level, not the argument, so a caller must store a new level
    // first for the frame rate to follow it.
    UpdateFramerate();
    if (report_to_analytics) {
        AnalyticsManager::QualityLevelChanged(level);
    }
}

void QualityManager::UpdateFramerate() {
    const DataStateUI& settings = Engine::GameState().ui;
    Quality::SetAutomatic(!settings.automatic_quality_disabled);
    // A negative saved level counts as the highest and keeps the full rate, while level 0 gives 30
    // even if the player's target is 60.
    const bool reducedQuality = settings.quality_level >= 0 && settings.quality_level < Quality::Highest;
    const int rate = settings.target_fps == LowFrameRate || reducedQuality ? LowFrameRate : Consts::DefaultFrameRate;
    if (rate != Quality::TargetFrameRate()) {
        Quality::SetTargetFrameRate(rate);
        CommonUtils::Print("FPS set to ", rate, settings.target_fps);
    }
}

}  // namespace pelto
