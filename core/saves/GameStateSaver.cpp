/*
 * Stores each save text under its own preference key, and reads it back through a check against
 * the record type that belongs to that key.
 */
#include "core/saves/GameStateSaver.h"

#include "core/data/state/DataGameState.h"
#include "platform/services/StoredRecord.h"

namespace pelto {
namespace {

void Store(const char* key, std::string text) {
    Preferences::Set(key, std::move(text));
    Preferences::Commit();
}

}  // namespace

std::string GameStateSaver::GetGameStateJson() {
    return LoadStoredText<DataGameState>(GameState);
}

std::string GameStateSaver::GetGameStateLevelsJson() {
    return LoadStoredText<DataGameStateLevels>(GameStateLevels);
}

std::string GameStateSaver::GetGameStateUIJson() {
    return LoadStoredText<DataStateUI>(GameStateUI);
}

void GameStateSaver::SetGameState(std::string text) {
    Store(GameState, std::move(text));
}

void GameStateSaver::SetGameStateLevels(std::string text) {
    Store(GameStateLevels, std::move(text));
}

void GameStateSaver::SetGameStateUI(std::string text) {
    Store(GameStateUI, std::move(text));
}

void GameStateSaver::DELETE_ALL() {
    // Each setter commits by itself. The batch has to outlive all three, or an interruption could
    // leave the levels emptied beside a state that still has its old progress.
    const Batch batch;
    SetGameStateLevels("");
    SetGameState("");
    SetGameStateUI("");
}

void GameStateSaver::WIPE_ALL() {
    Preferences::DeleteAll();
    Preferences::Commit();
}

}  // namespace pelto
