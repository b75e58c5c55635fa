/*
 * Writes the number of report entries on a label when enabled; later changes show at the next
 * enabling.
 */
#include "meta/reports/LSPVPButton.h"

#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "platform/ui/Label.h"

namespace pelto {

void LSPVPButton::Describe(Fields& fields) {
    fields("countText", countText);
}

void LSPVPButton::OnEnable() {
    countText->SetText(std::to_string(Engine::GameState().pvpReport.entries.size()));
}

}  // namespace pelto
