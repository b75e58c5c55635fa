/*
 * Introduces the player at once and the opponent one second later, while the ribbon says that the
 * search is on. `Init` starts the wait, and `FetchPVPRecording` then loads the recording for the
 * target level, stores it in the engine and fills the opponent's ribbon.
 */
#include "battle_ui/duel/LevelStartPVPUI.h"

#include "battle/recordings/TimelineRecorder.h"
#include "battle_ui/hud/PlayerRibbonUI.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataPVPOpponentRecording.h"
#include "level/Level.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

constexpr float SearchSeconds = 1;

}  // namespace

void LevelStartPVPUI::Describe(Fields& fields) {
    fields("levelTitle", levelTitle);
    fields("youRibbon", youRibbon);
    fields("opponentRibbon", opponentRibbon);
}

void LevelStartPVPUI::DescribeHandlers(Handlers& handlers) {
    handlers("Init", [this] { Init(); });
}

void LevelStartPVPUI::Init() {
    const Level* level = Engine::Level();
    // The level is tested first, so a call without one does not use up the single initialization.
    if (!level || std::exchange(_initialized, true)) {
        return;
    }
    levelTitle->SetText(level->Info().title);
    youRibbon->SetInfo(Engine::GameState().player.name, level->Highscore());
    opponentRibbon->SetInfo("Searching...", 0);
    Tween::After(*this, SearchSeconds, [this] { FetchPVPRecording(); }).SetRealTime();
}

void LevelStartPVPUI::FetchPVPRecording() {
    const DataStatePlayer opponent{.ID = "other_guy", .level = 1, .name = "OtherGuy"};
    const std::shared_ptr<TimelineRecorder> recording = TimelineRecorder::Load(Engine::TargetLevelName());
    Engine::PVPRecording = std::make_shared<DataPVPOpponentRecording>(opponent, recording);
    // The score is read only from a recording that loaded; otherwise the ribbon shows 0.
    opponentRibbon->SetInfo(recording ? opponent.name : "Nobody came", recording ? recording->score : 0);
}

}  // namespace pelto
