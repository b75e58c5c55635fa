/*
 * Keeps texts by key as files in a folder that the settings name. Get and Set record in `seen`
 * what this device last knew, and Synchronize compares that with the files to find changes made
 * elsewhere. The outcome of Initialize and Synchronize arrives through signals, emitted from
 * posted replies.
 */
#include "platform/services/CloudStore.h"

#include <unistd.h>

#include <map>

#include "platform/base/Resettable.h"
#include "platform/data/Resource.h"
#include "platform/services/Device.h"
#include "platform/services/SafeFile.h"
#include "platform/services/ServiceReplies.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

struct CloudStoreState {
    bool isInitialized = false;
    std::map<std::string, std::string> seen;  ///< Each text as this device last read or wrote it.
    Signal<bool> initialized;
    Signal<bool> synchronized;
    Signal<const std::string&, const std::vector<std::string>&> changedExternally;
};
Resettable<CloudStoreState> state;

fs::path FileOf(const std::string& key) {
    return fs::path(Settings::Current().cloud_folder) / (key + ".json");
}

bool Reach() {
    if (!CloudStore::IsPresent() || !Device::IsNetworkReachable()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(Settings::Current().cloud_folder, error);
    return !error;
}

void AnnounceChanges() {
    std::vector<std::string> changed;
    // Walks a copy because Get overwrites `seen`: otherwise `text` would already be the new value
    // and nothing would differ. Reach must have succeeded just before, as Get gives an empty text
    // when out of reach.
    for (const auto& [key, text] : std::map(state->seen)) {
        if (CloudStore::Get(key) != text) {
            changed.push_back(key);
        }
    }
    if (!changed.empty()) {
        state->changedExternally.Emit("another device", changed);
    }
}

}  // namespace

bool CloudStore::IsPresent() {
    return !Settings::Current().cloud_folder.empty();
}

bool CloudStore::IsInitialized() {
    return state->isInitialized;
}

void CloudStore::Initialize() {
    // True from here on, even if the folder turns out to be unreachable; the signal tells that.
    state->isInitialized = true;
    ServiceReplies::Post([] { state->initialized.Emit(Reach()); });
}

void CloudStore::Synchronize() {
    ServiceReplies::Post([] {
        const bool reached = Reach();
        if (reached) {
            AnnounceChanges();
        }
        state->synchronized.Emit(reached);
    });
}

std::string CloudStore::Get(const std::string& key) {
    if (!Reach()) {
        return {};
    }
    // A missing file is remembered as empty text, so its later creation with content counts as a
    // change.
    return state->seen[key] = Resources::ReadFile(FileOf(key)).value_or("");
}

void CloudStore::Set(const std::string& key, const std::string& text) {
    if (!Reach()) {
        return;
    }
    // Another install may be writing the same key just now, so the temporary file is this process's own.
    const fs::path file = FileOf(key);
    if (const std::error_code error = ReplaceFile(file, Concat(file.string(), ".", getpid(), ".tmp"), text, false)) {
        Log::Warning("Could not upload ", key, ": ", error.message());
    } else {
        // Recorded on success alone, so that this device's own text isn't announced as a change.
        state->seen[key] = text;
    }
}

Signal<bool>& CloudStore::Initialized() {
    return state->initialized;
}

Signal<bool>& CloudStore::Synchronized() {
    return state->synchronized;
}

Signal<const std::string&, const std::vector<std::string>&>& CloudStore::ChangedExternally() {
    return state->changedExternally;
}

}  // namespace pelto
