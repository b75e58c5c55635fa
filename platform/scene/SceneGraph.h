#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Owns every object and component and takes them through their life cycle. For the platform's own use: the game goes
/// through `Scene`, `SceneObject` and `Component`.
///
/// Any callback may destroy, re-parent or switch anything, so each walk here goes over a snapshot and looks again at
/// every entry before it acts.
class SceneGraph {
public:
    /// A root that stays dormant, with whatever is put under it, until `Wake`.
    static SceneObject& CreateDormant(std::string name);
    /// Wakes the trees together: each can find the others from its first callback.
    static void Wake(const std::vector<SceneObject*>& roots);
    static const std::vector<SceneObject*>& Roots();
    static void SetParent(SceneObject& object, SceneObject* parent);
    static void SetSiblingIndex(SceneObject& object, int index);

    /// Brings the subtree, or the component, in line with the switches.
    static void RefreshActivation(SceneObject& object);
    static void RefreshActivation(Component& component);

    static void DestroyAtFrameEnd(SceneObject& object);
    static void DestroyAtFrameEnd(Component& component);
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);

    static void StartComponents();
    static void Run(Phase phase);
    /// Destroys what is doomed and releases the memory of the dead.
    static void EndFrame();
    /// Destroys the objects of the scene, but for those that outlive it.
    static void ClearScene();
    /// Destroys all objects, templates included.
    static void ClearAll();

private:
    static void MarkActive(SceneObject& object, std::vector<Component*>& affected);
    static void RefreshActivation(const std::vector<Component*>& affected);
    static void Create(Component& component);
    static void Enlist(Component& component);
    static void Finish(Component& component);
    static void Bury(SceneObject& object);
    static void Bury(Component& component);
    static std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
};

}  // namespace pelto
