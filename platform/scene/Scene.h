#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace pelto {

enum class Phase { PhysicsStep, Update, LateUpdate };

/// The one running scene.
namespace Scene {

/// A new, empty and active object.
SceneObject& Create(std::string name, SceneObject* parent = nullptr);

/// A copy of a template or of a live object, with its name and local pose; null for null. References within the tree
/// lead into the copy. The copy wakes at the root and is then put under `parent`, keeping its local pose.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
/// The same, placed in the world after it has woken.
SceneObject* Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);

/// Instantiates and gives the copy's `T`; null when there is no original or no such component.
template <class T>
T* Instantiate(const SceneObject* original, SceneObject* parent = nullptr) {
    SceneObject* copy = Instantiate(original, parent);
    return copy ? copy->Get<T>() : nullptr;
}

std::vector<SceneObject*> Roots();
/// These walk the whole scene: not for every frame.
SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindTagged(std::string_view tag);

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (search == Search::All || root->IsActive()) {
            const std::vector<T*> below = root->FindAll<T>(search);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
T* Find(Search search = Search::Active) {
    const std::vector<T*> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// The name of the scene last loaded; empty before the first.
const std::string& Name();
/// How many scenes have been loaded. Once it moves on, no object of an earlier scene is left.
int Loads();
/// Replaces the scene between this frame and the next. `name` is one of "Scenes", or the path of a ".json" file.
void Load(std::string name);
/// Reads the scene during one frame and changes to it after the next, or, where it draws large meshes that are not
/// built, once the frames between have built them one a frame. `parts` are templates that it copies as it wakes, whose
/// meshes are built with its own.
void LoadAsync(std::string name, std::vector<Template> parts = {});
bool IsLoading();

/// Calls that phase of every running component, starting first any that has not started.
void Run(Phase phase);

}  // namespace Scene
}  // namespace pelto
