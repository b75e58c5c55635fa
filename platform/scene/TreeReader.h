#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

/// Builds a dormant tree from the JSON of a template or scene (see resources/README.md).
///
/// It goes in two passes, so that a field can refer to any object of the file, and a template to itself.
class TreeReader {
public:
    /// Makes the objects and their components. `description` must outlive the reader.
    TreeReader(const Json& description, std::string_view name);

    SceneObject& Root() const { return *_root; }
    /// Reads the components' fields, and logs whatever was wrong in either pass.
    void Finish();

private:
    struct UnreadFields {
        Ref<Component> component;
        const Json* fields;
    };

    SceneObject& MakeObject(const Json& description, std::string_view name);
    void Apply(SceneObject& object, const Json& description);
    void ApplyProperties(SceneObject& object, const Json& description);
    void ApplyComponent(SceneObject& object, std::string_view key, const Json& fields);
    void ApplyChild(SceneObject& parent, const Json& description, int inheritedChildren);

    std::string _name;
    SceneObject* _root;
    ReadContext _context;
    std::vector<UnreadFields> _unread;
};

}  // namespace pelto
