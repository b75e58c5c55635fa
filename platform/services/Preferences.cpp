#include "platform/services/Preferences.h"

#include <set>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Resettable.h"
#include "platform/services/PreferenceFile.h"

namespace pelto {
namespace {

using Texts = PreferenceFile::Texts;

/// Real time between tries while commits fail. Each writes a few kilobytes, or fails at once on a full disk.
constexpr float RetrySeconds = 5;

struct PreferenceState {
    std::optional<PreferenceFile> file;
    Texts texts;
    Texts lastGood;  ///< What the file's copy held when it was opened, for the keys not set since.
    std::filesystem::path unreadable;
    bool unwritten = false;
    bool failing = false;
    int failures = 0;
    std::string lastFailure;  ///< Logged once for each run of failures, and again only if the reason changes.
    float nextTry = 0;
    int openBatches = 0;
    std::set<std::pair<std::string, std::size_t>> setAsideInFiles;  ///< Keys and hashes of the texts.
};
Resettable<PreferenceState> state;

/// A damaged text stays among the preferences, where someone can look at it, unless it is so long that writing it
/// again at every commit would hold the game up: that one goes to a file of its own, once.
constexpr std::size_t LongestTextKeptAmong = 64 * 1024;

bool SetAsideInAFile(const std::string& key, const std::string& text) {
    if (text.size() <= LongestTextKeptAmong || !state->file) {
        return false;
    }
    // Until the text is replaced, every reading finds it damaged again.
    const std::pair seen(key, std::hash<std::string>()(text));
    if (state->setAsideInFiles.contains(seen)) {
        return true;
    }
    const std::optional<std::filesystem::path> aside = state->file->SetTextAside(key, text);
    if (aside) {
        state->setAsideInFiles.insert(seen);
        Log::Warning("The saved text ", key, " is damaged, and is set aside in ", aside->string());
    }
    return aside.has_value();
}

void SetAside(const std::string& key, const std::string& text) {
    if (SetAsideInAFile(key, text)) {
        return;
    }
    for (int number = 1;; ++number) {
        const auto [entry, added] = state->texts.emplace(Concat(key, ".damaged-", number), text);
        if (added || entry->second == text) {
            state->unwritten |= added;
            Log::Warning("The saved text ", key, " is damaged, and is set aside as ", entry->first);
            return;
        }
    }
}

}  // namespace

bool Preferences::Open(const std::filesystem::path& folder, Durability durability) {
    PreferenceFile& file = state->file.emplace(folder, durability == Durability::PowerLoss);
    const PreferenceFile::Contents contents = file.Read();
    state->lastGood = contents.copy.value_or(Texts());
    state->texts = contents.current.value_or(state->lastGood);
    state->unwritten = contents.current != contents.copy;
    const bool nothingRead = !contents.current && !contents.copy;
    state->unreadable = nothingRead && !file.DamagedFiles().empty() ? file.DamagedFiles().front() : "";
    return !file.IsHeldByAnother();
}

std::filesystem::path Preferences::UnreadableFile() {
    return state->unreadable;
}

std::string Preferences::Get(const std::string& key) {
    const auto found = state->texts.find(key);
    return found == state->texts.end() ? std::string() : found->second;
}

std::string Preferences::GetChecked(const std::string& key, const std::function<bool(const std::string&)>& isSound) {
    if (state->texts.contains(key)) {
        if (isSound(Get(key))) {
            return Get(key);
        }
        SetAside(key, Get(key));
    }
    if (const auto good = state->lastGood.find(key); good != state->lastGood.end() && isSound(good->second)) {
        Set(key, good->second);
    }
    return Get(key);
}

void Preferences::Set(const std::string& key, std::string text) {
    state->lastGood.erase(key);
    if (!state->texts.contains(key) || state->texts[key] != text) {
        state->texts[key] = std::move(text);
        state->unwritten = true;
    }
}

void Preferences::DeleteAll() {
    state->texts.clear();
    state->lastGood.clear();
    state->unwritten = true;
}

void Preferences::Commit() {
    if (!state->file || !state->unwritten || state->openBatches > 0) {
        return;
    }
    std::string failure = state->file->Write(state->texts);
    if (failure.empty()) {
        if (std::exchange(state->failing, false)) {
            Log::Info("Saved again");
        }
        state->unwritten = false;
        return;
    }
    if (!state->failing || failure != state->lastFailure) {
        Log::Error(failure);
    }
    state->failures += state->failing ? 0 : 1;
    state->failing = true;
    state->lastFailure = std::move(failure);
    state->nextTry = Clock::RealNow() + RetrySeconds;
}

void Preferences::RetryIfFailing() {
    if (state->failing && Clock::RealNow() >= state->nextTry) {
        Commit();
    }
}

bool Preferences::IsFailing() {
    return state->failing;
}

int Preferences::FailureCount() {
    return state->failures;
}

Preferences::Batch::Batch() {
    ++state->openBatches;
}

Preferences::Batch::~Batch() {
    --state->openBatches;
    Commit();
}

}  // namespace pelto
