/*
 * Builds a dormant tree in two passes. The constructor makes the root, a copy of its base or a
 * blank object; Apply then sets its properties, attaches components and recurses into children,
 * while the components' fields are merely queued. Finish reads that queue once the objects exist,
 * so ResolveReference can reach them by path in whatever order they were described. Complaints
 * from both passes gather in one context and are logged by Finish, so it must follow the
 * constructor.
 */
#include "platform/scene/TreeReader.h"

#include <charconv>

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/CopyMap.h"
#include "platform/scene/SceneGraph.h"

namespace pelto {
namespace {

/// What a description says of the object itself.
struct ObjectProperties {
    // Each stays empty when its key is absent, and the object then keeps what it has, such as a
    // value copied from its base.
    std::optional<bool> active;
    std::optional<std::string> layer;
    std::optional<std::string> tag;
    std::vector<std::string> tags;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;

    void Describe(Fields& fields) {
        fields("active", active);
        fields("layer", layer);
        fields("tag", tag);
        fields("tags", tags);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }
};

// ApplyProperties reads with strictness off and relies on this list to catch misspelt keys, so a
// new property belongs both here and in ObjectProperties.
constexpr std::string_view ObjectKeys[] = {"name", "extends",  "template", "remove", "active",     "layer",   "tag",
                                           "tags", "position", "rotation", "scale",  "components", "children"};

/// A component's own fields, and its switch.
struct ComponentFields {
    Component& component;
    // Starts as the present state, so a description without the key changes nothing. Its
    // initialiser uses `component`, which must stay declared before it.
    bool enabled = component.IsEnabled();

    void Describe(Fields& fields) {
        fields("enabled", enabled);
        component.Describe(fields);
    }
};

const Json& BaseOf(const Json& description) {
    return description[description.Find("extends") ? "extends" : "template"];
}

/// "BoxCollider" is the object's first of that kind, "BoxCollider#2" its second.
Component* FindComponent(const SceneObject& object, std::string_view kind, std::string_view key) {
    int ordinal = 1;
    // For "BoxCollider#2" the kind has 11 characters, so the number is read from index 12. The
    // loop counts it down, 2 to 1 to 0, and returns at the second match. Text that is no number
    // leaves 1, the first.
    if (key.size() > kind.size()) {
        std::from_chars(key.data() + kind.size() + 1, key.data() + key.size(), ordinal);
    }
    for (Component* component : object.Components()) {
        if (ComponentTypes::NameOf(*component) == kind && --ordinal == 0) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace

TreeReader::TreeReader(const Json& description, std::string_view name) : _name(name) {
    _context.strict = true;
    _root = &MakeObject(description, description.Find("name") ? description["name"].AsString() : name);
    Apply(*_root, description);
}

SceneObject& TreeReader::MakeObject(const Json& description, std::string_view name) {
    const Json& baseName = BaseOf(description);
    Template base;
    FromJson(baseName, base, _context);
    SceneObject& object = base ? CopyMap::Copy(*base) : SceneGraph::CreateDormant({});
    if (!name.empty()) {
        object.SetName(std::string(name));
    }
    return object;
}

void TreeReader::Apply(SceneObject& object, const Json& description) {
    const std::string name = object.Name();
    const ReadContext::Scope scope(_context, name);
    _context.Expect(description.IsObject(), "an object");
    ApplyProperties(object, description);
    for (const auto& [key, fields] : description["components"].Members()) {
        ApplyComponent(object, key, fields);
    }
    // Counted before the loop adds any, so that ApplyChild can tell inherited children from those
    // this description makes.
    const int inheritedChildren = object.ChildCount();
    for (const Json& child : description["children"].Items()) {
        ApplyChild(object, child, inheritedChildren);
    }
}

void TreeReader::ApplyProperties(SceneObject& object, const Json& description) {
    for (const auto& [key, value] : description.Members()) {
        if (std::ranges::find(ObjectKeys, key) == std::end(ObjectKeys)) {
            _context.Complain(Concat("unknown key \"", key, '"'));
        }
    }
    ObjectProperties properties;
    // The description also holds keys that ObjectProperties lacks, such as "children", which a
    // strict read would report as unknown.
    _context.strict = false;
    FromJson(description, properties, _context);
    _context.strict = true;

    object.SetActive(properties.active.value_or(object.IsActiveSelf()));
    object.SetLocalPosition(properties.position.value_or(object.LocalPosition()));
    object.SetLocalRotation(properties.rotation.value_or(object.LocalRotation()));
    object.SetLocalScale(properties.scale.value_or(object.LocalScale()));
    if (properties.tag) {
        object.AddTag(*properties.tag);
    }
    for (const std::string& tag : properties.tags) {
        object.AddTag(tag);
    }
    if (properties.layer) {
        const std::optional<int> layer = Layers::Find(*properties.layer);
        _context.Expect(layer.has_value(), "a layer's name");
        // Covers inherited descendants as well; new children are attached later and get their
        // layer in ApplyChild.
        for (SceneObject* member : object.Subtree(Search::All)) {
            member->SetLayer(layer.value_or(Layers::Default));
        }
    }
}

void TreeReader::ApplyComponent(SceneObject& object, std::string_view key, const Json& fields) {
    const std::string_view kind = key.substr(0, key.find('#'));
    Component* component = FindComponent(object, kind, key);
    if (fields.IsNull()) {
        if (_context.Expect(component, Concat("an inherited ", key, " to remove"))) {
            // Gone at once, so later keys of this object count their ordinals without it.
            component->RemoveImmediate();
        }
        return;
    }
    if (!component) {
        std::unique_ptr<Component> fresh = ComponentTypes::Make(kind);
        if (!fresh) {
            _context.Complain(Concat("unknown component \"", kind, '"'));
            return;
        }
        component = &object.Attach(std::move(fresh));
    }
    _unread.push_back({component, &fields});
}

void TreeReader::ApplyChild(SceneObject& parent, const Json& description, int inheritedChildren) {
    const std::string& name = description["name"].AsString();
    const bool isPath = name.find('/') != name.npos;
    SceneObject* child = name.empty() ? nullptr : parent.At(name);
    // Lets new siblings share a name. With one inherited child and two new ones called "Foot", the
    // second finds the first at index 1, which is not below 1, and so is made as well.
    if (child && !isPath && child->SiblingIndex() >= inheritedChildren) {
        child = nullptr;
    }
    if (!child && (isPath || description["remove"].AsBool())) {
        _context.Complain(Concat("no child \"", name, "\" to change"));
        return;
    }
    if (description["remove"].AsBool()) {
        child->DestroyImmediate();
        return;
    }
    // An existing child whose description names a base is replaced by a copy of that base, which
    // takes over its name, parent and place.
    if (!child || !BaseOf(description).IsNull()) {
        SceneObject& fresh = MakeObject(description, child ? child->Name() : name);
        fresh.SetParent(child ? child->Parent() : &parent, Keep::Local);
        // Members on the default layer take the parent's, but a fresh root with another layer
        // leaves the whole copy as it is. This precedes Apply, whose "layer" has the last word.
        if (fresh.Layer() == Layers::Default) {
            for (SceneObject* member : fresh.Subtree(Search::All)) {
                member->SetLayer(member->Layer() == Layers::Default ? parent.Layer() : member->Layer());
            }
        }
        if (child) {
            fresh.SetSiblingIndex(child->SiblingIndex());
            child->DestroyImmediate();
        }
        child = &fresh;
    }
    Apply(*child, description);
}

void TreeReader::Finish() {
    _context.root = _root;
    for (const auto& [component, json] : _unread) {
        // A later entry may have removed the object, for instance through a path such as
        // "Body/Arm".
        if (!component) {
            continue;
        }
        _context.object = &component->Object();
        const std::string place = Concat(component->Object().Path(), ':', ComponentTypes::NameOf(*component));
        const ReadContext::Scope scope(_context, place);
        ComponentFields fields{*component};
        FromJson(*json, fields, _context);
        component->SetEnabled(fields.enabled);
    }
    _context.LogProblems(_name);
}

Entity* ResolveReference(const Json& path, ReadContext& context, bool (*accepts)(Entity&)) {
    if (path.IsNull() || !context.Expect(path.IsString() && context.object, "a path")) {
        return nullptr;
    }
    // A path with a leading slash starts at the tree's root, any other at the object whose field
    // is being read.
    SceneObject* object = (path.AsString().starts_with('/') ? context.root : context.object)->At(path.AsString());
    if (!object) {
        context.Complain("no object at " + path.Dump());
        return nullptr;
    }
    if (accepts(*object)) {
        return object;
    }
    for (Component* component : object->Components()) {
        if (accepts(*component)) {
            return component;
        }
    }
    context.Complain("no component of the right kind at " + path.Dump());
    return nullptr;
}

}  // namespace pelto
