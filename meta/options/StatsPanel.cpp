/*
 * Fills a page of totals from the saved game state each time the page is enabled. Show just
 * activates the object; OnEnable then gathers the figures from the level records, the stats and
 * the level list, and passes each to InitNumberTweener, which restarts its label from 0. The
 * figures are read once per opening, so a page left open does not follow later changes.
 */
#include "meta/options/StatsPanel.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/info/DataLevelListItem.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataGameStateLevels.h"
#include "core/data/state/DataGameStats.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/tweens/NumberTweener.h"
#include "meta/map/LS.h"

namespace pelto {

void StatsPanel::Describe(Fields& fields) {
    fields("three_star_levels_text", three_star_levels_text);
    fields("stars_earned_text", stars_earned_text);
    fields("projectiles_sent_text", projectiles_sent_text);
    fields("castles_text", castles_text);
    fields("defenders_text", defenders_text);
    fields("blocks_text", blocks_text);
    fields("chests_text", chests_text);
    fields("props_text", props_text);
    fields("bombs_text", bombs_text);
    fields("total_score_text", total_score_text);
}

void StatsPanel::DescribeHandlers(Handlers& handlers) {
    handlers("Close", [this] { Close(); });
}

void StatsPanel::OnEnable() {
    const DataGameStateLevels& levels = Engine::GameState().Levels;
    const DataGameStats& stats = Engine::GameState().stats;
    // Counts the list items whose includedInBuild is true, so levels outside the build don't raise
    // the total that the player is measured against.
    const auto inBuild =
        std::ranges::count(Engine::GameInfo().levels.levelList, true, &DataLevelListItem::includedInBuild);
    // With 40 levels in the build the format is "{0:n0}/40": the 40 is fixed text, and the part
    // before the slash is what counts up.
    InitNumberTweener(*three_star_levels_text, levels.GetThreeStarLevelCount(), Concat("{0:n0}/", inBuild));
    const std::pair<NumberTweener*, int> totals[] = {{stars_earned_text, levels.GetTotalEarnedStars()},
                                                     {projectiles_sent_text, stats.projectilesSent},
                                                     {castles_text, stats.sublevelsCompleted},
                                                     {defenders_text, stats.unitsKilledRaw},
                                                     {blocks_text, stats.blocksCrushedRaw},
                                                     {chests_text, stats.chestsCrushedRaw},
                                                     {props_text, stats.propsCrushedRaw},
                                                     {bombs_text, stats.bombsDetonatedRaw},
                                                     {total_score_text, levels.CalcTotalScores()}};
    for (const auto& [label, total] : totals) {
        // The empty format leaves each label with the one it already has.
        InitNumberTweener(*label, total, {});
    }
}

void StatsPanel::InitNumberTweener(NumberTweener& text, int value, const std::string& format) {
    if (!format.empty()) {
        text.SetFormat(format);
    }
    // Going back to 0 first makes a reopened page count from the start again, not from the total
    // it last showed.
    text.InitWithNumber(0, true);
    text.TweenTo(static_cast<float>(value));
}

void StatsPanel::Show() {
    Object().SetActive(true);
}

void StatsPanel::Close() {
    Object().SetActive(false);
    SoundManager::PlayOneShot(Sounds::click_negative);
    LS::LockTaps();
}

}  // namespace pelto
