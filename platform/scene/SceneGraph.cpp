/*
 * Keeps the lists that hold the objects and runs component callbacks as their state changes.
 * MarkActive first settles the active flags of a subtree without callbacks; RefreshActivation then
 * creates, enables or disables the components touched. A component that runs for the first time
 * waits in the unstarted list for StartComponents, after which Run visits it in the phases it does
 * not skip. Destruction runs the last callbacks, retires the entity so that references read null,
 * and keeps its memory in the graveyard until EndFrame.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/base/Assert.h"
#include "platform/base/Resettable.h"

namespace pelto {
namespace {

constexpr int PhaseCount = 3;
constexpr void (Component::*PhaseCallbacks[PhaseCount])() = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                                             &Component::OnLateUpdate};

struct GraphState {
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> dormantRoots;
    std::vector<Ref<Component>> unstarted;
    // A living component is in a phase's list just once, and only while that phase's bit is set in
    // its _listedPhases.
    std::array<std::vector<Ref<Component>>, PhaseCount> visited;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Entity>> graveyard;
};
Resettable<GraphState> graph;

}  // namespace

SceneObject& SceneGraph::CreateDormant(std::string name) {
    auto* object = new SceneObject;
    object->_name = std::move(name);
    object->_dormant = true;
    graph->dormantRoots.push_back(object);
    return *object;
}

void SceneGraph::Wake(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> affected;
    for (SceneObject* root : roots) {
        std::erase(graph->dormantRoots, root);
        graph->roots.push_back(root);
        for (SceneObject* object : root->Subtree(Search::All)) {
            object->_dormant = false;
        }
        for (Component* component : root->FindAll<Component>(Search::All)) {
            component->OnPlaced(Keep::Local);
        }
        MarkActive(*root, affected);
    }
    // Waits until all the trees are marked, so that OnCreate in the first already finds the last
    // one active.
    RefreshActivation(affected);
}

const std::vector<SceneObject*>& SceneGraph::Roots() {
    return graph->roots;
}

std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
    return object._parent ? object._parent->_children : object._dormant ? graph->dormantRoots : graph->roots;
}

void SceneGraph::SetParent(SceneObject& object, SceneObject* parent) {
    // Listed twice, or not at all, it would be walked twice, or never, and outlive its parent.
    const std::size_t listed = std::erase(SiblingsOf(object), &object);
    PELTO_ASSERT(listed == 1);
    // SiblingsOf chooses its list by _parent, so the old list is left before this assignment and
    // the new one joined after it.
    object._parent = parent;
    SiblingsOf(object).push_back(&object);
}

void SceneGraph::SetSiblingIndex(SceneObject& object, int index) {
    std::vector<SceneObject*>& siblings = SiblingsOf(object);
    if (std::erase(siblings, &object) > 0) {
        // The index counts among the other siblings, the object being out of the list by now. With
        // A, B and C, moving A to 9 clamps to 2 and gives B, C, A; a negative index puts it first.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), &object);
    }
}

void SceneGraph::MarkActive(SceneObject& object, std::vector<Component*>& affected) {
    const bool active =
        object._activeSelf && !object._dormant && !object._dying && (!object._parent || object._parent->_active);
    // This flag is all that children take from above, so when it stands, nothing below needs a
    // visit.
    if (active == object._active) {
        return;
    }
    object._active = active;
    affected.insert(affected.end(), object._components.begin(), object._components.end());
    for (SceneObject* child : object._children) {
        PELTO_ASSERT(child->IsAlive() && child->_parent == &object);
        MarkActive(*child, affected);
    }
}

void SceneGraph::RefreshActivation(SceneObject& object) {
    std::vector<Component*> affected;
    MarkActive(object, affected);
    RefreshActivation(affected);
}

void SceneGraph::RefreshActivation(const std::vector<Component*>& affected) {
    // Two passes, so that OnCreate has been seen to for the whole group before this call enables
    // any of it. A component that a callback destroys stays in memory until EndFrame, and _dying
    // keeps it from being created or enabled.
    for (Component* component : affected) {
        Create(*component);
    }
    for (Component* component : affected) {
        if (!component->_object->_active) {
            component->StopRoutines();
        }
        RefreshActivation(*component);
    }
}

void SceneGraph::Create(Component& component) {
    if (!component._created && !component._dying && component._object->_active) {
        component._created = true;
        component.OnCreate();
    }
}

void SceneGraph::RefreshActivation(Component& component) {
    Create(component);
    // Worked out after Create, because OnCreate may have flipped a switch.
    const bool running = component._enabled && !component._dying && component._object->_active;
    if (running == component._running) {
        return;
    }
    component._running = running;
    if (!running) {
        component.OnDisable();
        return;
    }
    if (component._started) {
        Enlist(component);
    } else {
        // Switched off and on again before its start, a component is listed here twice;
        // StartComponents skips the second entry because _started is set by then.
        graph->unstarted.emplace_back(component);
    }
    component.OnEnable();
}

void SceneGraph::Enlist(Component& component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        // With phase 0 listed (binary 001) and phase 2 skipped (100), the union is 101, so only
        // phase 1 is joined and _listedPhases becomes 011.
        if (!((component._listedPhases | component._skippedPhases) >> phase & 1)) {
            component._listedPhases |= 1 << phase;
            graph->visited[phase].push_back(component);
        }
    }
}

void SceneGraph::StartComponents() {
    // OnStart may bring in more components, so batches are taken until none is left. Each Ref is
    // read when its turn comes, and gives null if an earlier OnStart destroyed its target. One
    // that is not running is dropped; enabling it lists it anew.
    while (!graph->unstarted.empty()) {
        for (Component* component : std::exchange(graph->unstarted, {})) {
            if (component && component->_running && !component->_started) {
                component->_started = true;
                Enlist(*component);
                component->OnStart();
            }
        }
    }
}

void SceneGraph::Run(Phase phase) {
    StartComponents();
    const int index = static_cast<int>(phase);
    const int bit = 1 << index;
    std::vector<Ref<Component>>& visited = graph->visited[index];
    // Those that join during the walk wait for the next one.
    for (std::size_t i = 0, count = visited.size(); i < count; ++i) {
        if (Component* component = visited[i]; component && component->_running) {
            (component->*PhaseCallbacks[index])();
        }
    }
    std::erase_if(visited, [bit](Component* component) {
        if (component && (!component->_running || component->_skippedPhases & bit)) {
            // Lets Enlist add it again later; with the bit left set it would stay unvisited.
            component->_listedPhases &= ~bit;
        }
        return !component || !(component->_listedPhases & bit);
    });
}

void SceneGraph::DestroyAtFrameEnd(SceneObject& object) {
    graph->doomedObjects.emplace_back(object);
}

void SceneGraph::DestroyAtFrameEnd(Component& component) {
    graph->doomedComponents.emplace_back(component);
}

void SceneGraph::Finish(Component& component) {
    // Guards against a second OnDestroy, and makes the refresh below see the component as stopped,
    // so OnDisable comes before OnDestroy.
    if (std::exchange(component._dying, true)) {
        return;
    }
    RefreshActivation(component);
    if (component._created) {
        component.OnDestroy();
    }
}

void SceneGraph::Destroy(Component& component) {
    Finish(component);
    // A callback may have destroyed the component or its object, which has then buried it already.
    if (component.IsAlive()) {
        const std::size_t listed = std::erase(component._object->_components, &component);
        PELTO_ASSERT(listed == 1);
        Bury(component);
    }
}

void SceneGraph::Destroy(SceneObject& object) {
    if (std::exchange(object._dying, true)) {
        return;
    }
    RefreshActivation(object);
    for (Component* component : object.FindAll<Component>(Search::All)) {
        // A callback may have moved this part of the tree elsewhere, where it lives on.
        if (component->_object->IsUnder(object)) {
            Finish(*component);
        }
    }
    if (object.IsAlive()) {
        const std::size_t listed = std::erase(SiblingsOf(object), &object);
        PELTO_ASSERT(listed == 1);
        Bury(object);
    }
}

void SceneGraph::Bury(Component& component) {
    // The graveyard would release it twice.
    PELTO_ASSERT(component.IsAlive());
    component._dying = true;
    // With the slot at generation 1 this makes it 2, so references holding 1 read null at once,
    // while the memory stays until EndFrame.
    component.Retire();
    graph->graveyard.emplace_back(&component);
}

void SceneGraph::Bury(SceneObject& object) {
    PELTO_ASSERT(object.IsAlive());
    for (SceneObject* child : object._children) {
        PELTO_ASSERT(child->_parent == &object);
        Bury(*child);
    }
    for (Component* component : object._components) {
        PELTO_ASSERT(component->_object == &object);
        Bury(*component);
    }
    object._dying = true;
    object.Retire();
    graph->graveyard.emplace_back(&object);
}

void SceneGraph::EndFrame() {
    // OnDestroy may doom more, so this repeats until both lists stay empty; only then is memory
    // released.
    while (!graph->doomedObjects.empty() || !graph->doomedComponents.empty()) {
        for (Component* component : std::exchange(graph->doomedComponents, {})) {
            if (component) {
                Destroy(*component);
            }
        }
        for (SceneObject* object : std::exchange(graph->doomedObjects, {})) {
            if (object) {
                Destroy(*object);
            }
        }
    }
    graph->graveyard.clear();
}

void SceneGraph::ClearScene() {
    // What the dying make on their way out goes with them.
    const auto isMortal = [](const SceneObject* root) { return !root->_persistent; };
    for (auto root = graph->roots.begin();
         (root = std::ranges::find_if(graph->roots, isMortal)) != graph->roots.end();) {
        Destroy(**root);
    }
    EndFrame();
}

void SceneGraph::ClearAll() {
    while (!graph->roots.empty()) {
        Destroy(*graph->roots.front());
    }
    while (!graph->dormantRoots.empty()) {
        Destroy(*graph->dormantRoots.back());
    }
    EndFrame();
}

}  // namespace pelto
