/*
 * Stores the player's rating of the level, saves and reports it when it has changed, and then
 * shows a fading thank-you note.
 */
#include "battle_ui/results/LevelRatingPanel.h"

#include "battle_ui/widgets/FadingNote.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "level/Level.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float ThanksFadeSeconds = 0.5f;

}  // namespace

void LevelRatingPanel::Describe(Fields& fields) {
    fields("level_feedback_thanks", level_feedback_thanks);
    fields("level_feedback_thanks_text", level_feedback_thanks_text);
}

void LevelRatingPanel::Rate(int rating, bool victory) {
    // The exchange stores the new rating and yields the old one. Tapping Like twice saves and
    // reports once; going from 1 to -1 does both again.
    if (std::exchange(Engine::Level()->State().smile_feeback, rating) != rating) {
        Engine::GameState().Levels.SetDirty();
        Engine::GameState().Levels.Synchronize();
        rating == Like ? AnalyticsManager::ReportLevelLike(victory) : AnalyticsManager::ReportLevelDislike(victory);
    }
    ShowThanks();
}

void LevelRatingPanel::ShowThanks() {
    FadingNote::Show(*level_feedback_thanks, *level_feedback_thanks_text, ThanksFadeSeconds);
}

}  // namespace pelto
