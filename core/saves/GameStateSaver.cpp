#include "core/saves/GameStateSaver.h"

#include "core/data/state/DataGameState.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

template <class Record>
std::string Load(const char* key) {
    return Preferences::GetChecked(key, [](const std::string& text) {
        Record scratch;
        return text.empty() || ReadRecord(text, scratch).IsClean();
    });
}

void Store(const char* key, std::string text) {
    Preferences::Set(key, std::move(text));
    Preferences::Commit();
}

}  // namespace

std::string GameStateSaver::GetGameStateJson() {
    return Load<DataGameState>(GameState);
}

std::string GameStateSaver::GetGameStateLevelsJson() {
    return Load<DataGameStateLevels>(GameStateLevels);
}

std::string GameStateSaver::GetGameStateUIJson() {
    return Load<DataStateUI>(GameStateUI);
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
