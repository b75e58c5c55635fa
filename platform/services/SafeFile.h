#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace pelto {

/// An open file or folder, closed when this goes.
class FileHandle {
public:
    FileHandle() = default;
    FileHandle(const std::filesystem::path& path, int flags);
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor = -1;
};

/// Writes `text` to `temporary` and renames that to `file`, so a reader finds the old file or the new and nothing in
/// between. With `sync` it returns once the disk has it. A failure to write leaves the old file as it was.
std::error_code ReplaceFile(const std::filesystem::path& file, const std::filesystem::path& temporary,
                            std::string_view text, bool sync);

}  // namespace pelto
