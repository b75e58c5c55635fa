/*
 * Carries the interface and level records between the local save and the cloud store, merging in
 * both directions through TakeHigher. Uploads first merge the local record into the cloud's copy;
 * a finished synchronisation merges the cloud's copy into the local record. The one pending
 * completion action waits in shared state between the request and the store's answer.
 */
#include "core/saves/CloudManager.h"

#include "core/Engine.h"
#include "core/GameManagers.h"
#include "core/data/state/DataGameState.h"
#include "meta/map/LS.h"
#include "platform/base/Resettable.h"
#include "platform/data/Fields.h"
#include "platform/services/CloudStore.h"

namespace pelto {
namespace {

struct CloudState {
    Action _on_synchronize_complete;
};
Resettable<CloudState> state;

bool IsCloudSavingOff() {
    return Engine::GameState().ui.icloud_off;
}

bool CanUpload() {
    return CloudStore::IsPresent() && !IsCloudSavingOff();
}

/// A text that is damaged anywhere counts as none at all: half a record could credit the wrong level.
template <class Record>
Record CloudCopy(const char* key) {
    const std::string text = CloudStore::Get(key);
    Record record;
    if (text.empty() || ReadRecord(text, record).IsClean()) {
        return record;
    }
    Log::Warning("The cloud's ", key, " is damaged, and is ignored");
    // The failed read may have filled part of the record, so a fresh one is returned in its place.
    return {};
}

template <class Record>
std::optional<std::string> MergedForCloud(const char* key, const Record& local) {
    if (!CloudStore::IsPresent()) {
        return std::nullopt;
    }
    Record merged = CloudCopy<Record>(key);
    // The merge goes into the cloud's copy, which leaves the local record untouched.
    merged.TakeHigher(local);
    return merged.ToJson();
}

/// Saves the local record if the cloud's added anything to it, and says whether it did.
template <class Record>
bool MergeFromCloud(const char* key, Record& local) {
    // Comparing the texts before and after shows a change in whatever record type is merged.
    const std::string before = local.ToJson();
    local.TakeHigher(CloudCopy<Record>(key));
    if (local.ToJson() == before) {
        return false;
    }
    local.SetDirty();
    local.Synchronize();
    return true;
}

}  // namespace

void CloudManager::Init() {
    GameManagers::CheckObject();
    if (CloudStore::IsPresent() && !CloudStore::IsInitialized()) {
        CloudStore::Initialize();
    }
}

void CloudManager::Synchronize(Action onComplete) {
    if (IsCloudSavingOff()) {
        onComplete();
        return;
    }
    // Stored before the store is asked, so that an answer finds the action in place.
    state->_on_synchronize_complete = std::move(onComplete);
    Init();
    CloudStore::Synchronize();
}

void CloudManager::Synchronized() {
    // Before the engine is ready there are no records to merge into. The action stays pending for
    // the next success.
    if (!Engine::Initialized()) {
        return;
    }
    if (!IsCloudSavingOff()) {
        SyncUI();
        SyncLevels();
    }
    // The slot is emptied before the action runs, so a later event can't run it twice and the
    // action may itself ask for another synchronisation.
    std::exchange(state->_on_synchronize_complete, nullptr)();
}

void CloudManager::SaveState(const std::string& text) {
    if (CanUpload()) {
        CloudStore::Set(STATE_KEY, text);
    }
}

void CloudManager::SaveUI() {
    if (CanUpload()) {
        // CanUpload has checked that the store is present, so the optional holds a text.
        CloudStore::Set(UI_KEY, *GetHigherJsonUI());
    }
}

void CloudManager::SaveLevels() {
    if (CanUpload()) {
        CloudStore::Set(LEVELS_KEY, *GetHigherJsonLevels());
    }
}

std::optional<std::string> CloudManager::GetHigherJsonUI() {
    return MergedForCloud(UI_KEY, Engine::GameState().ui);
}

std::optional<std::string> CloudManager::GetHigherJsonLevels() {
    return MergedForCloud(LEVELS_KEY, Engine::GameState().Levels);
}

void CloudManager::SyncUI() {
    MergeFromCloud(UI_KEY, Engine::GameState().ui);
}

void CloudManager::SyncLevels() {
    if (MergeFromCloud(LEVELS_KEY, Engine::GameState().Levels) && LS::Instance()) {
        LS::Instance()->UpdateAfterCloudSync();
    }
}

void CloudManager::SyncOverwrite() {
    if (!CanUpload()) {
        return;
    }
    // Written without merging, since a merge would bring the cleared progress back from the cloud.
    CloudStore::Set(UI_KEY, Engine::GameState().ui.ToJson());
    CloudStore::Set(LEVELS_KEY, Engine::GameState().Levels.ToJson());
    CloudStore::Synchronize();
}

}  // namespace pelto
