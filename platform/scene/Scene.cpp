/*
 * Passes the game's requests on to SceneGraph and CopyMap, and replaces one scene by another. A
 * load only notes its name in the shared state. Later calls of SceneChange::Begin read the tree,
 * let an asynchronous load wait and prepare, and then destroy the old scene; SceneChange::Complete
 * copies the tree and wakes the copy. Complete takes the request out of the state and follows it
 * unchecked, so it may run only after Begin has returned true.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Resettable.h"
#include "platform/scene/CopyMap.h"
#include "platform/scene/SceneChange.h"
#include "platform/scene/SceneGraph.h"

namespace pelto {
namespace {

struct SceneState {
    std::string name;
    std::optional<std::string> requested;
    int framesToWait = 0;
    /// An asynchronous load is prepared for before it comes in.
    bool prepared = false;
    /// What an asynchronous load copies as it wakes, besides its tree.
    std::vector<Template> parts;
    int loads = 0;
    /// Each scene file is read once, into a tree whose children are the scene's roots.
    std::map<std::string, Template> trees;
};
Resettable<SceneState> state;

Template TreeOf(const std::string& name) {
    // Looking a name up makes an empty entry. It stays empty when the file is missing or cannot be
    // read, so a later request for that name tries again.
    Template& tree = state->trees[name];
    if (tree) {
        return tree;
    }
    const auto file = name.ends_with(".json") ? std::filesystem::path(name) : Resources::FileNamed("Scenes", name);
    if (!file) {
        Log::Error("No scene is named \"", name, '"');
    } else if (const std::optional<Json> description = Resources::ReadJsonFile(*file)) {
        tree = Template::FromJson(*description, file->stem().string());
    }
    return tree;
}

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject& object = SceneGraph::CreateDormant(std::move(name));
    SceneGraph::Wake({&object});
    // Comes after the wake, since SetParent refuses a parent whose dormant state differs from the
    // object's.
    object.SetParent(parent, Keep::Local);
    return object;
}

SceneObject* Scene::Instantiate(const SceneObject* original, SceneObject* parent) {
    if (!original) {
        return nullptr;
    }
    SceneObject& copy = CopyMap::Copy(*original);
    SceneGraph::Wake({&copy});
    if (parent) {
        copy.SetParent(parent, Keep::Local);
    }
    return &copy;
}

SceneObject* Scene::Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
    SceneObject* copy = Instantiate(original, parent);
    if (copy) {
        copy->SetPose(position, rotation);
    }
    return copy;
}

std::vector<SceneObject*> Scene::Roots() {
    return SceneGraph::Roots();
}

SceneObject* Scene::FindObject(std::string_view name) {
    for (SceneObject* root : SceneGraph::Roots()) {
        // SceneObject::FindObject compares its starting object's name whatever its state, so an
        // inactive root has to be passed over here.
        if (SceneObject* found = root->IsActive() ? root->FindObject(name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindTagged(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : SceneGraph::Roots()) {
        std::ranges::copy_if(root->Subtree(), std::back_inserter(found),
                             [tag](const SceneObject* object) { return object->IsActive() && object->HasTag(tag); });
    }
    return found;
}

const std::string& Scene::Name() {
    return state->name;
}

int Scene::Loads() {
    return state->loads;
}

void Scene::Load(std::string name) {
    // A second request before the change replaces the first, along with all that an asynchronous
    // one had set.
    state->requested = std::move(name);
    state->framesToWait = 0;
    state->prepared = false;
    state->parts.clear();
}

void Scene::LoadAsync(std::string name, std::vector<Template> parts) {
    // Must come first, as it clears the three fields set below.
    Load(std::move(name));
    state->framesToWait = 1;
    state->prepared = true;
    state->parts = std::move(parts);
}

bool Scene::IsLoading() {
    return state->requested.has_value();
}

void Scene::Run(Phase phase) {
    SceneGraph::Run(phase);
}

bool SceneChange::Begin(const Preparation& prepare) {
    if (!state->requested) {
        return false;
    }
    const Template tree = TreeOf(*state->requested);
    if (!tree) {
        state->requested.reset();
        return false;
    }
    if (state->framesToWait > 0) {
        --state->framesToWait;
        return false;
    }
    if (state->prepared && prepare) {
        std::vector<Template> incoming{tree};
        incoming.insert(incoming.end(), state->parts.begin(), state->parts.end());
        // Work was done, so the old scene stays for now and the next call asks again.
        if (prepare(incoming)) {
            return false;
        }
    }
    state->parts.clear();
    SceneGraph::ClearScene();
    return true;
}

void SceneChange::Complete() {
    const Template tree = TreeOf(*std::exchange(state->requested, std::nullopt));
    if (!tree) {
        return;
    }
    state->name = tree->Name();
    ++state->loads;
    SceneObject& copy = CopyMap::Copy(*tree);
    // A copy of the list, because each SetParent below takes a child out of the original.
    const std::vector<SceneObject*> roots = copy.Children();
    for (SceneObject* root : roots) {
        root->SetParent(nullptr, Keep::Local);
    }
    // Destroys only the emptied holder; a root still under it would be buried with it.
    copy.DestroyImmediate();
    SceneGraph::Wake(roots);
}

}  // namespace pelto
