#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace pelto {

/// Shared content that fields refer to by name: `std::shared_ptr<Material>`, for instance. A subclass `T` has
///
///     static constexpr std::string_view Folder = "Materials";
///     static std::shared_ptr<T> FromFile(const std::filesystem::path& file);
///
/// and, if it may also be written in place, `static std::shared_ptr<T> FromJson(const Json&, ReadContext&)`.
class Resource {
public:
    virtual ~Resource() = default;

    /// The name of its file, without the extension; empty when it has none.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// The packaged content: the files of "resources" together with those that the build generates. Only files found there
/// at start-up can be reached, so no name or path can lead outside it. Paths have no extension.
namespace Resources {

/// The file at a path such as "Data/Levels/Level_1".
std::optional<std::filesystem::path> FileAt(std::string_view path);
/// The file of that name in `folder` or any of its sub-folders. A name with slashes is a path from `folder`.
std::optional<std::filesystem::path> FileNamed(std::string_view folder, std::string_view name);
/// The paths of all files under `folder`, sorted.
std::vector<std::string> List(std::string_view folder);
std::optional<std::string> ReadText(std::string_view path);
/// Adds a folder laid out like "resources", as tests do for content of their own.
void AddRoot(const std::filesystem::path& root);

/// Any file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Logs an error when the file cannot be read or is not JSON.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);

using Loader = std::shared_ptr<Resource> (*)(const std::filesystem::path&);
std::shared_ptr<Resource> LoadShared(const std::optional<std::filesystem::path>& file, Loader loader);

/// Each file is loaded once and then shared. Null when it is missing or damaged.
template <class T>
std::shared_ptr<T> Load(const std::optional<std::filesystem::path>& file) {
    return std::dynamic_pointer_cast<T>(LoadShared(
        file, [](const std::filesystem::path& path) -> std::shared_ptr<Resource> { return T::FromFile(path); }));
}

template <class T>
std::shared_ptr<T> Named(std::string_view name) {
    return Load<T>(FileNamed(T::Folder, name));
}

}  // namespace Resources
}  // namespace pelto
