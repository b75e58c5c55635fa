/*
 * Rebuilds the list from the saved report on every Show, clearing the old rows before copying
 * first_row for each entry. Close leaves the rows in place until the next Show or Clear.
 */
#include "meta/reports/PVPReportPanel.h"

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataPVPReport.h"
#include "meta/map/LS.h"
#include "meta/reports/PVPReportRow.h"

namespace pelto {

void PVPReportPanel::Describe(Fields& fields) {
    fields("first_row", first_row);
}

void PVPReportPanel::DescribeHandlers(Handlers& handlers) {
    handlers("Close", [this] { Close(); });
}

void PVPReportPanel::Show() {
    Object().SetActive(true);
    Clear();
    for (const DataPVPReportEntry& entry : Engine::GameState().pvpReport.entries) {
        SceneObject& row = *Scene::Instantiate(first_row, first_row->Parent());
        row.SetName(entry.levelName);
        // A copy of the hidden first_row starts hidden too.
        row.SetActive(true);
        row.Get<PVPReportRow>()->Init(entry);
        rows.emplace_back(row);
    }
}

void PVPReportPanel::Close() {
    Object().SetActive(false);
    LS::LockTaps();
}

void PVPReportPanel::Clear() {
    // The exchange empties rows before the first object is destroyed, so no dead row stays listed.
    for (SceneObject* row : std::exchange(rows, {})) {
        row->DestroyImmediate();
    }
}

}  // namespace pelto
