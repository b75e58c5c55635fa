/*
 * Compiles level sources with the help of a templates file, and writes one JSON file a level and a
 * list of them all. Everything is compiled in memory before the old levels are removed, so a file
 * that cannot be read leaves the earlier output as it was. A source with errors is reported and
 * left out, the rest are still written, and the exit code tells that something is missing.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/data/Resource.h"
#include "tools/levels/output/Campaign.h"

namespace pelto::maker {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    const auto text = Resources::ReadFile(file);
    if (!text) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return *text;
}

void Write(const fs::path& file, const std::string& text) {
    // `std::endl` flushes, so a full disk shows in the stream's state here. Without it the text
    // could wait in the buffer until the destructor, which reports nothing.
    if (!(std::ofstream(file) << text << std::endl)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

/// Prints the errors as a compiler would, and leaves out the levels that have any.
std::vector<CompiledLevel> CompileAll(const Catalogue& catalogue, const std::vector<fs::path>& sources) {
    std::vector<CompiledLevel> levels;
    for (const fs::path& source : sources) {
        CompiledLevel level = CompileLevel(source.stem().string(), Read(source), catalogue);
        for (const SourceError& error : level.errors) {
            std::cerr << source.string() << ":" << error.line << ": error: " << error.what() << "\n";
        }
        if (level.errors.empty()) {
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

/// The game finds levels by looking, so one whose source has gone must go too.
void RemoveOldLevels(const fs::path& folder) {
    fs::create_directories(folder);
    // The listing is copied into a vector first, because removing files while a directory iterator
    // runs may or may not change what it goes on to find. The empty braces are the end iterator.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == ".json") {
            fs::remove(file);
        }
    }
}

bool Make(const fs::path& templates, const fs::path& output, const std::vector<fs::path>& sources) {
    const Catalogue catalogue(Read(templates));
    const std::vector<CompiledLevel> levels = CompileAll(catalogue, sources);
    RemoveOldLevels(output / "Levels");
    std::vector<const CompiledLevel*> listed;
    for (const CompiledLevel& level : levels) {
        Write(output / "Levels" / (level.info.name + ".json"), WriteRecord(level.info));
        // The pointers stay good because `levels` no longer changes and outlives the list.
        listed.push_back(&level);
    }
    Write(output / "LevelList.json", WriteLevelList(listed));
    return levels.size() == sources.size();
}

}  // namespace
}  // namespace pelto::maker

int main(int argc, char** argv) {
    // Sources may be missing: with `argc` at 3 the old levels are removed and an empty list is
    // written. Wrong usage exits with 2, a failure with 1.
    if (argc < 3) {
        std::cerr << "usage: pelto-levels TEMPLATES.txt OUTPUT_FOLDER SOURCE.castle...\n";
        return 2;
    }
    try {
        // Errors in a source come back in its `CompiledLevel` and are printed there. A
        // `SourceError` that gets as far as this is reported against the templates, whose path is
        // `argv[1]`.
        return pelto::maker::Make(argv[1], argv[2], {argv + 3, argv + argc}) ? 0 : 1;
    } catch (const pelto::maker::SourceError& error) {
        std::cerr << argv[1] << ":" << error.line << ": error: " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "pelto-levels: " << error.what() << "\n";
    }
    return 1;
}
