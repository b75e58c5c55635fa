/*
 * Finds packaged files by path or by name, reads them, and keeps loaded objects for sharing. An
 * index of two maps is filled by scanning the root folders when it is first needed. Lookups go to
 * these maps and not to the disk, so a file created after the scan is not found. The paths they
 * return feed the readers and `LoadShared`, which caches by full file path.
 */
#include "platform/data/Resource.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/base/Log.h"
#include "platform/base/Resettable.h"

namespace pelto::Resources {
namespace {

namespace fs = std::filesystem;

/// Every packaged file, by its path ("Prefabs/Blocks/Block") and by its top folder and name ("Prefabs/Block").
class Index {
public:
    using Files = std::map<std::string, fs::path, std::less<>>;

    Index() {
        std::error_code error;
        // When the link cannot be read, `home` is empty and both roots are taken from the working
        // directory.
        const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
        Add(home / "resources");
        Add(home / "generated");
    }

    void Add(const fs::path& root) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file(error) || !IsContent(file)) {
                continue;
            }
            const fs::path path = file.lexically_relative(root).replace_extension();
            // A later root replaces a path that is already present: "generated" goes over
            // "resources", and an added root over both.
            byPath[path.string()] = file;
            byName[(*path.begin() / path.filename()).string()] = file;
        }
    }

    Files byPath;
    Files byName;
    bool hasAddedRoots = false;

private:
    /// Leaves out documents, and the sources from which the build makes content of the same name.
    static bool IsContent(const fs::path& file) {
        constexpr std::string_view Extensions[] = {".json", ".svg", ".png", ".wav", ".woff"};
        return std::ranges::find(Extensions, file.extension().string()) != std::end(Extensions);
    }
};

Index& Packaged() {
    static Index index;
    return index;
}

const ResetHook forgetAddedRoots([] {
    // Without an added root the index still holds just the two standard ones, so the scan is not
    // repeated.
    if (Packaged().hasAddedRoots) {
        Packaged() = Index();
    }
});

std::optional<fs::path> Lookup(const Index::Files& files, std::string_view key) {
    const auto found = files.find(key);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

struct LoadedResources {
    std::map<std::string, std::shared_ptr<Resource>> byFile;
};
Resettable<LoadedResources> loaded;

}  // namespace

std::optional<fs::path> FileAt(std::string_view path) {
    return Lookup(Packaged().byPath, path);
}

std::optional<fs::path> FileNamed(std::string_view folder, std::string_view name) {
    const std::string path = std::string(folder).append("/").append(name);
    // "Prefabs" with "Blocks/Block" is an exact path and is settled here. "Prefabs" with "Block"
    // goes on to `byName`, whose keys are a top folder and a bare name.
    const std::optional<fs::path> file = FileAt(path);
    return file ? file : Lookup(Packaged().byName, path);
}

std::vector<std::string> List(std::string_view folder) {
    // With the slash, "Data" does not also match "Database/Items".
    const std::string prefix = Concat(folder, '/');
    std::vector<std::string> paths;
    for (const auto& [path, file] : Packaged().byPath) {
        if (path.starts_with(prefix)) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::optional<std::string> ReadText(std::string_view path) {
    const std::optional<fs::path> file = FileAt(path);
    return file ? ReadFile(*file) : std::nullopt;
}

void AddRoot(const fs::path& root) {
    Packaged().Add(root);
    Packaged().hasAddedRoots = true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank after its size was taken fails here, while an empty one gives an empty
    // string.
    return stream.read(bytes.data(), std::ssize(bytes)) ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<Json> ReadJsonFile(const fs::path& file) {
    std::string error = "cannot be read";
    const std::optional<std::string> text = ReadFile(file);
    std::optional<Json> json = text ? Json::Parse(*text, &error) : std::nullopt;
    if (!json) {
        Log::Error(file.filename().string(), ": ", error);
    }
    return json;
}

// A loader that fails leaves a null entry, so the file is not tried again while the cache lasts.
// The key holds no type: asking for a loaded file as an unrelated type finds the first object, and
// the cast in `Load` gives null.
std::shared_ptr<Resource> LoadShared(const std::optional<fs::path>& file, Loader loader) {
    if (!file) {
        return nullptr;
    }
    // The entry is made before loading, so a resource that names itself finds nothing instead of recursing.
    const auto [entry, isNew] = loaded->byFile.try_emplace(file->string());
    if (isNew && (entry->second = loader(*file))) {
        entry->second->SetName(file->stem().string());
    }
    return entry->second;
}

}  // namespace pelto::Resources
