/*
 * Copies an object tree in two passes. CopyTree first builds the objects and components and notes
 * each pair of original and copy; Copy then relinks the new components' references, which may
 * point anywhere in the tree and so need all the pairs.
 */
#include "platform/scene/CopyMap.h"

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneGraph.h"

namespace pelto {

SceneObject& CopyMap::Copy(const SceneObject& original) {
    CopyMap map;
    SceneObject& copy = map.CopyTree(original);
    // Find does a binary search, so the pairs must be in order of the originals' addresses before
    // the first Relink.
    std::ranges::sort(map._copies);
    for (Component* component : copy.FindAll<Component>(Search::All)) {
        RecordView(*component).Relink(map);
    }
    return copy;
}

Entity* CopyMap::Find(const Entity& original) const {
    const auto found = std::ranges::lower_bound(_copies, &original, {}, [](const auto& pair) { return pair.first; });
    // For an original that was not copied, lower_bound gives the next higher entry, hence the
    // second check.
    return found != _copies.end() && found->first == &original ? found->second : nullptr;
}

SceneObject& CopyMap::CopyTree(const SceneObject& original) {
    SceneObject& copy = SceneGraph::CreateDormant(original.Name());
    _copies.emplace_back(&original, &copy);
    copy.SetActive(original.IsActiveSelf());
    copy.SetLayer(original.Layer());
    for (const std::string& tag : original.Tags()) {
        copy.AddTag(tag);
    }
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (Component* component : original.Components()) {
        if (std::unique_ptr<Component> fresh = ComponentTypes::MakeAnother(*component)) {
            Component& attached = copy.Attach(std::move(fresh));
            attached.SetEnabled(component->IsEnabled());
            RecordView(attached).CopyFrom(*component);
            _copies.emplace_back(component, &attached);
        }
    }
    for (int i = 0; i < original.ChildCount(); ++i) {
        CopyTree(original.Child(i)).SetParent(&copy, Keep::Local);
    }
    return copy;
}

// A reference out of the copied tree, or to a component left behind, stays on the original.
Entity* CopyOf(Entity& original, const CopyMap& copies) {
    Entity* copy = copies.Find(original);
    return copy ? copy : &original;
}

}  // namespace pelto
