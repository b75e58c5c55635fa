/*
 * Turns JSON files into dormant trees, keeps them in a shared map so that each file is read once,
 * and lets fields refer to them by name.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/base/Resettable.h"
#include "platform/scene/TreeReader.h"

namespace pelto {
namespace {

struct LoadedTemplates {
    std::map<std::string, Template> byFile;
};
Resettable<LoadedTemplates> loaded;

Template Load(const std::optional<std::filesystem::path>& file) {
    if (!file || file->extension() != ".json") {
        return {};
    }
    // The entry goes in empty, so a file that extends itself finds no base instead of recursing
    // without end. A file that can't be read stays empty and isn't tried again.
    const auto [entry, isNew] = loaded->byFile.try_emplace(file->string());
    if (!isNew) {
        return entry->second;
    }
    if (const std::optional<Json> description = Resources::ReadJsonFile(*file)) {
        TreeReader reader(*description, file->stem().string());
        // Entered before its fields are read, which may name it again.
        entry->second = Template(&reader.Root());
        reader.Finish();
    }
    return entry->second;
}

}  // namespace

Template Template::Named(std::string_view name) {
    return Load(Resources::FileNamed("Prefabs", name));
}

Template Template::AtPath(std::string_view path) {
    return Load(Resources::FileAt(path));
}

Template Template::FromJson(const Json& description, std::string_view name) {
    TreeReader reader(description, name);
    // Not entered in the map: each call builds another tree.
    reader.Finish();
    return Template(&reader.Root());
}

void FieldTraits<Template>::Read(Template& value, const Json& json, ReadContext& context) {
    value = json.IsNull() ? nullptr : Template::Named(json.AsString());
    if (!value && !json.IsNull()) {
        context.Complain("no template is named " + json.Dump());
    }
}

Json FieldTraits<Template>::Write(const Template& value) {
    // Reads back as the same template while the root bears its file's name.
    return value ? Json(value->Name()) : Json();
}

}  // namespace pelto
