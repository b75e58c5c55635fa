/*
 * Shows one entry of the report and passes a rematch on to the map's event manager. Init keeps a
 * copy of the entry, which UpdateView draws from and RematchTapped later takes the level name
 * from, so Init has to come before either.
 */
#include "meta/reports/PVPReportRow.h"

#include "battle_ui/ammo/AmmoButton.h"
#include "core/Engine.h"
#include "core/data/AmmoSlot.h"
#include "core/data/info/DataGameInfo.h"
#include "level/file/DataInfoLevel.h"
#include "meta/map/LS.h"
#include "meta/map/LSEventManager.h"
#include "platform/ui/Label.h"

namespace pelto {

void PVPReportRow::Describe(Fields& fields) {
    fields("levelTitle", levelTitle);
    fields("username", username);
    fields("score", score);
    fields("rank", rank);
    fields("winnerLabel", winnerLabel);
    fields("ammo", ammo);
}

void PVPReportRow::DescribeHandlers(Handlers& handlers) {
    handlers("RematchTapped", [this] { RematchTapped(); });
    handlers("CollectTapped", [this] { CollectTapped(); });
}

void PVPReportRow::Init(const DataPVPReportEntry& shown) {
    entry = shown;
    UpdateView();
}

void PVPReportRow::UpdateView() {
    const auto info = Engine::GameInfo().levels.GetItem(entry.levelName);
    // A level that GetItem doesn't find is titled with its raw name.
    levelTitle->SetText(info ? info->title : entry.levelName);
    username->SetText(entry.playerName);
    rank->SetText(std::to_string(entry.playerLevel));
    score->SetText(Concat("Score: <color=#881616>", entry.score, "</color>"));
    winnerLabel->SetActive(true);
    for (std::size_t i = 0; i < ammo.size(); ++i) {
        // Spare buttons are hidden: with five buttons and three ammo entries the last two go, and
        // with seven entries just the first five are shown.
        ammo[i]->Object().SetActive(i < entry.ammo.size());
        if (i < entry.ammo.size()) {
            ammo[i]->Init(std::make_shared<AmmoSlot>(entry.ammo[i]));
        }
    }
}

void PVPReportRow::RematchTapped() {
    LS::Instance()->eventManager->DailyQuestsTapped(entry.levelName);
}

}  // namespace pelto
