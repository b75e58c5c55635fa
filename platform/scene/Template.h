#pragma once

#include <string_view>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

namespace pelto {

/// The root of a dormant tree to make copies of; null when empty. In JSON, the name of a file in "Prefabs".
class Template : public Ref<SceneObject> {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(SceneObject* root) : Ref(root) {}

    /// By its name alone, in whichever sub-folder it lies. Each file is read once.
    static Template Named(std::string_view name);
    /// By its path without the extension, such as "Prefabs/Blocks/Block".
    static Template AtPath(std::string_view path);
    /// Builds one from its description. What is wrong with that is logged as errors, under `name`.
    static Template FromJson(const Json& description, std::string_view name);
};

template <>
struct FieldTraits<Template> {
    static void Read(Template& value, const Json& json, ReadContext& context);
    static Json Write(const Template& value);
};

}  // namespace pelto
