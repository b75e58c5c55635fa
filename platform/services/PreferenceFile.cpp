/*
 * Reads and writes the preferences in a folder, with a lock on the folder itself to keep a second
 * running copy from writing. The lock is taken on construction, and Write tries again if the
 * folder could not be opened then. Files that fail to parse go on a list, and Write moves those
 * aside before it replaces anything, so that its renames do not destroy them. The main file and
 * the copy are replaced one after the other through the same temporary name.
 */
#include "platform/services/PreferenceFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/Log.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "preferences.json";
constexpr const char* CopyName = "preferences.backup.json";
constexpr const char* TemporaryName = "preferences.tmp";

std::optional<PreferenceFile::Texts> ParseTexts(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    // A member named twice is damage too: reading keeps only one of the two, and the other may be the good one.
    if (!json || json->RepeatedMember()) {
        return std::nullopt;
    }
    PreferenceFile::Texts texts;
    ReadContext context;
    FromJson(*json, texts, context);
    // A single problem rejects the whole file, so a partly read set of texts is not passed on as
    // good.
    return context.problems.empty() ? std::optional(std::move(texts)) : std::nullopt;
}

fs::path UnusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        std::error_code ignored;
        // Counts up until a name is free: if preferences.json.damaged-1 exists, the next is
        // preferences.json.damaged-2.
        if (fs::path name = Concat(file.string(), ".damaged-", number); !fs::exists(name, ignored)) {
            return name;
        }
    }
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path folder, bool sync) : _folder(std::move(folder)), _sync(sync) {
    Lock();
}

void PreferenceFile::Lock() {
    std::error_code ignored;  // Writing will fail too, and say why.
    fs::create_directories(_folder, ignored);
    _lock = FileHandle(_folder, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes this return at once instead of waiting for the other holder. Only EWOULDBLOCK
    // means that someone else has the lock; a folder that cannot be opened does not count as held.
    // The lock lasts until the descriptor is closed.
    _heldByAnother = _lock && flock(_lock.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

PreferenceFile::Contents PreferenceFile::Read() {
    Contents contents{.current = ReadOne(FileName), .copy = ReadOne(CopyName)};
    // The files belong to whoever holds the lock, so a second copy reads them but moves nothing.
    if (!_heldByAnother) {
        SetDamagedFilesAside();
    }
    return contents;
}

std::optional<PreferenceFile::Texts> PreferenceFile::ReadOne(const char* name) {
    const fs::path file = _folder / name;
    // Only a file known to be absent is passed over. When its status cannot be told, reading is
    // still tried.
    if (std::error_code ignored; fs::status(file, ignored).type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    std::optional<Texts> texts = ParseTexts(Resources::ReadFile(file).value_or(""));
    if (!texts) {
        _damaged.push_back(file);
        // Both lists start with the file's own name. Setting it aside removes the entry from
        // _damaged, but in _kept only changes the name.
        _kept.push_back(file);
    }
    return texts;
}

// Works from the back and drops an entry once it is dealt with. After an error the failing entry
// and those before it stay listed, for the next Write to try again.
std::error_code PreferenceFile::SetDamagedFilesAside() {
    for (; !_damaged.empty(); _damaged.pop_back()) {
        const fs::path aside = UnusedNameBeside(_damaged.back());
        std::error_code error;
        fs::rename(_damaged.back(), aside, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            return error;
        }
        Log::Warning(_damaged.back().string(), " could not be read, and is set aside as ", aside.string());
        std::ranges::replace(_kept, _damaged.back(), aside);
    }
    return {};
}

std::string PreferenceFile::Write(const Texts& texts) {
    // The folder may have been out of reach on construction, and nothing should be written without
    // trying for the lock.
    if (!_lock) {
        Lock();
    }
    if (_heldByAnother) {
        return Concat("Not saved: another running copy of the game uses ", _folder.string());
    }
    const std::string text = ToJson(texts).Dump(true) + "\n";
    std::error_code error = SetDamagedFilesAside();
    if (!error) {
        // The copy is touched only after this has succeeded, so a failure here leaves the copy as
        // it was.
        error = ReplaceFile(_folder / FileName, _folder / TemporaryName, text, _sync);
    }
    // The copy need not wait for the disk: if the power fails now, the file itself is already safe.
    if (!error) {
        error = ReplaceFile(_folder / CopyName, _folder / TemporaryName, text, false);
    }
    return error ? Concat("Could not save to ", _folder.string(), ": ", error.message()) : std::string();
}

std::optional<fs::path> PreferenceFile::SetTextAside(const std::string& key, std::string_view text) {
    if (_heldByAnother) {
        return std::nullopt;
    }
    const fs::path aside = UnusedNameBeside(_folder / key);
    // An error code converts to true when it holds an error, so this branch is the failure.
    if (ReplaceFile(aside, _folder / TemporaryName, text, _sync)) {
        return std::nullopt;
    }
    return aside;
}

}  // namespace pelto
