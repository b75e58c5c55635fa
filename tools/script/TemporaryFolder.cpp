/*
 * Ties a folder on disk to the lifetime of an object.
 */
#include "tools/script/TemporaryFolder.h"

#include <cstdlib>

namespace pelto {

TemporaryFolder::TemporaryFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "pelto-XXXXXX").string();
    // `mkdtemp` writes the final name over the X's, so it needs a string it can change.
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    _path = path;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace pelto
