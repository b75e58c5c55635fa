/*
 * Loads, creates and saves the main player record. `Deserialize` reads three separate records,
 * repairs the indexes and cards, and falls back to `FirstInitialization` when the main one can't
 * be parsed. Saving depends on change marks: `Synchronize` writes only what was marked beforehand.
 */
#include "core/data/state/DataGameState.h"

#include "battle/rewards/FreeChest.h"
#include "core/data/DataResource.h"
#include "core/data/Tally.h"
#include "core/data/info/DataGameSettings.h"
#include "core/saves/CloudManager.h"
#include "core/saves/GameStateSaver.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/GameUtils.h"

namespace pelto {

// `Levels` and `ui` are left out on purpose: they have their own keys, and `ToJson` would
// otherwise store them twice.
void DataGameState::Describe(Fields& fields) {
    Tally(fields, "coins", coins);
    Tally(fields, "gems", gems);
    Tally(fields, "boosts", boosts);
    Tally(fields, "piggy_bank_gems", piggy_bank_gems);
    Tally(fields, "giftboxes", giftboxes);
    fields("giftboxes_unlocked", giftboxes_unlocked);
    fields("player", player);
    fields("freeChest", freeChest);
    fields("stats", stats);
    fields("pvpReport", pvpReport);
    fields("cards", cards);
}

// `Engine::GameInfo` must be ready first, because reading `Levels` takes its upper bound from the
// level list.
void DataGameState::Deserialize() {
    // All three are read before a new player is saved: that save would overwrite the other two, and their good copies.
    const bool saved = ReadRecord(GameStateSaver::GetGameStateJson(), *this).parsed;
    ReadRecord(GameStateSaver::GetGameStateLevelsJson(), Levels);
    ReadRecord(GameStateSaver::GetGameStateUIJson(), ui);
    Levels.ReconstructDicts();
    cards.AddMissingCards();
    if (!saved) {
        FirstInitialization();
    }
}

void DataGameState::FirstInitialization() {
    player.ID = GameUtils::RandomString(DataGameSettings::ID_HASH_LEN);
    CommonUtils::Print("FirstInitialization! Player ID: " + player.ID);
    cards.AddMissingCards();
    freeChest = FreeChest::GenerateTutorialNewChest();
    ReadDataResource(pvpReport, "Report", "Recordings");
    // Both marks must be set before `Synchronize`, which would otherwise write nothing. `Levels`
    // is not marked or saved here.
    SetDirty();
    ui.SetDirty();
    Synchronize();
}

std::string DataGameState::ToJson() const {
    return WriteRecord(*this);
}

void DataGameState::Synchronize() {
    const GameStateSaver::Batch batch;
    ui.Synchronize();
    // The exchange clears the mark as it tests it, so a second call without a new change neither
    // saves nor uploads.
    if (std::exchange(_data_dirty, false)) {
        const std::string text = ToJson();
        GameStateSaver::SetGameState(text);
        CloudManager::SaveState(text);
    }
}

}  // namespace pelto
