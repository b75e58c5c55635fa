#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/SafeFile.h"

namespace pelto {

/// The preferences as they lie in a folder: "preferences.json", and a copy of it to fall back on. It locks the folder
/// for as long as it lives, and never writes over a file that it could not read.
class PreferenceFile {
public:
    using Texts = std::map<std::string, std::string>;

    struct Contents {
        std::optional<Texts> current;  ///< Nothing when the file is missing or damaged.
        std::optional<Texts> copy;
    };

    /// With `sync`, writing waits for the disk.
    PreferenceFile(std::filesystem::path folder, bool sync);

    bool IsHeldByAnother() const { return _heldByAnother; }
    Contents Read();
    /// The files that `Read` found damaged, in the order read, each under the name it is kept by now: set aside
    /// beside its own name, or still under it if that could not be done yet.
    const std::vector<std::filesystem::path>& DamagedFiles() const { return _kept; }
    /// Empty when written, or else why it could not be.
    std::string Write(const Texts& texts);
    /// Keeps a damaged text in a file of its own beside the preferences, as "KEY.damaged-N". Nothing when it could
    /// not be written.
    std::optional<std::filesystem::path> SetTextAside(const std::string& key, std::string_view text);

private:
    void Lock();
    std::optional<Texts> ReadOne(const char* name);
    std::error_code SetDamagedFilesAside();

    std::filesystem::path _folder;
    bool _sync;
    FileHandle _lock;
    bool _heldByAnother = false;
    std::vector<std::filesystem::path> _damaged;  ///< Still under their own names.
    std::vector<std::filesystem::path> _kept;
};

}  // namespace pelto
