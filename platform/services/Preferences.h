#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Texts by key that outlive the process, all in one file that is replaced whole at each commit. A second copy of the
/// file is there to fall back on. Until a folder is opened they are kept in memory only.
namespace pelto::Preferences {

enum class Durability {
    PowerLoss,    ///< A commit waits for the disk.
    ProcessOnly,  ///< A commit survives the process being killed, and is far quicker. For throw-away folders.
};

/// Reads what the folder holds, setting a damaged file aside. False when another running copy of the program has the
/// folder: its texts can then be read, but no commit is written.
bool Open(const std::filesystem::path& folder, Durability durability = Durability::PowerLoss);

/// Where the damaged file lies that the folder's texts could not be read from, when no good copy of them could be read
/// either: what was saved is lost to the game, though the file may still be mended. Empty when nothing was lost.
std::filesystem::path UnreadableFile();

/// Empty when there is none.
std::string Get(const std::string& key);
/// The same, unless `isSound` rejects the text. It is then kept under "KEY.damaged-N" and replaced by the last good
/// one; failing that it is returned as it is, for the caller to salvage what it can.
std::string GetChecked(const std::string& key, const std::function<bool(const std::string&)>& isSound);
void Set(const std::string& key, std::string text);
void DeleteAll();

/// Writes all changes not yet on the disk. A failure is logged and leaves the old file; the next commit tries again,
/// and so does `RetryIfFailing`.
void Commit();
/// While commits fail, commits again every few seconds of real time, so that a disk that has room again gets what
/// nothing has changed since. The main loop calls it each frame.
void RetryIfFailing();
/// True from a commit that could not be written until one that could.
bool IsFailing();
/// How many times commits have begun to fail: a run of failed commits counts once, and a commit that is written ends
/// it.
int FailureCount();

/// Holds commits back while it lives, so that they reach the disk as one.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace pelto::Preferences
