/*
 * Replaces a file by writing a temporary one and renaming it over the target, with descriptors
 * that close themselves. Writing and syncing come before the rename, so the real name does not
 * point to a half-written text. The temporary file must lie on the same file system as the target,
 * or the rename fails.
 */
#include "platform/services/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace pelto {
namespace {

constexpr mode_t NewFileMode = 0666;

// Call this straight after the failure, before another call changes errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteFile(const std::filesystem::path& path, std::string_view text, bool sync) {
    const FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file) {
        return LastError();
    }
    while (!text.empty()) {
        // This may take only part of the text: if 4 of 10 bytes are written, the loop goes on with
        // the other 6. After EINTR the same bytes are tried again.
        const ssize_t written = write(file.Descriptor(), text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(written);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return sync && fsync(file.Descriptor()) != 0 ? LastError() : std::error_code();
}

}  // namespace

// O_CLOEXEC keeps programs started from this one from inheriting the descriptor, and with it any
// lock held through it.
FileHandle::FileHandle(const std::filesystem::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {}

// The source is left with -1, so its destructor closes nothing.
FileHandle::FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

// The swap hands the old descriptor to the other handle, which closes it when it goes.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

FileHandle::~FileHandle() {
    if (*this) {
        close(_descriptor);
    }
}

std::error_code ReplaceFile(const std::filesystem::path& file, const std::filesystem::path& temporary,
                            std::string_view text, bool sync) {
    std::error_code error = WriteFile(temporary, text, sync);
    if (!error) {
        std::filesystem::rename(temporary, file, error);
    }
    if (error) {
        unlink(temporary.c_str());
    } else if (sync) {
        // The new name is safe only once the folder is on the disk too.
        fsync(FileHandle(file.parent_path(), O_RDONLY | O_DIRECTORY).Descriptor());
    }
    return error;
}

}  // namespace pelto
