/*
 * Implements an object's place in the tree, its switches and its poses. Changes of parent,
 * activity and life go through SceneGraph, which keeps the lists. Poses are stored locally and the
 * world pose is worked out on demand: a setter writes a local value, PoseChanged marks the subtree
 * stale and tells the running components that watch, and the next read rebuilds the cache from the
 * parent's. A separate draw pose can show an object elsewhere than it stands, until it or an
 * ancestor moves.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Assert.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Scheduler.h"

namespace pelto {
namespace {

/// Division by a scale that may be zero on some axes, which then pass through.
Vec3 Unscaled(const Vec3& value, const Vec3& scale) {
    // A value of (6, 5, 4) over a scale of (2, 0, 1) gives (3, 5, 4): the zero is replaced by one
    // before the division.
    return value / glm::mix(scale, Vec3(1), glm::lessThan(glm::abs(scale), Vec3(1e-8f)));
}

}  // namespace

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) == layer) {
        return;
    }
    for (Component* component : std::vector(_components)) {
        if (component->_running) {
            component->OnLayerChanged();
        }
    }
}

bool SceneObject::HasTag(std::string_view tag) const {
    return std::ranges::find(_tags, tag) != _tags.end();
}

void SceneObject::AddTag(std::string tag) {
    if (!HasTag(tag)) {
        _tags.push_back(std::move(tag));
    }
}

void SceneObject::RemoveTag(std::string_view tag) {
    std::erase(_tags, tag);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        SceneGraph::RefreshActivation(*this);
    }
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) {
        SceneGraph::DestroyAtFrameEnd(*this);
    }
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Scheduler::Call(Id(), "Destroy", gameSeconds, std::nullopt, [this] { Destroy(); });
}

void SceneObject::DestroyImmediate() {
    SceneGraph::Destroy(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component.release();
    attached._object = this;
    _components.push_back(&attached);
    if (IsAlive()) {
        // May run OnCreate and OnEnable before Attach returns, so _object and the list entry are
        // set first.
        SceneGraph::RefreshActivation(attached);
    } else {
        attached.RemoveImmediate();
    }
    return attached;
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || !IsAlive()) {
        return;
    }
    if (parent && !parent->IsAlive()) {
        // The new parent is gone, so the object follows it at the frame's end.
        Destroy();
        return;
    }
    // IsUnder counts an object as under itself, so this refuses the object as its own parent as
    // well as any cycle.
    if (parent && (parent->IsUnder(*this) || parent->_dormant != _dormant)) {
        Log::Error(Path(), " cannot be put under ", parent->Path());
        return;
    }
    if (keep == Keep::World) {
        // _worldRotation and _worldScale are read directly below, which counts on Position having
        // refreshed the world pose. A world scale of 6 under a parent scaled by 2 becomes a local
        // 3.
        const Vec3 position = Position();
        _localPosition = parent ? parent->ToLocal(position) : position;
        _localRotation = parent ? glm::conjugate(parent->Rotation()) * _worldRotation : _worldRotation;
        _localScale = parent ? Unscaled(_worldScale, parent->WorldScale()) : _worldScale;
    }
    SceneGraph::SetParent(*this, parent);
    PoseChanged();
    for (Component* component : _components) {
        component->OnPlaced(keep);
    }
    // Activity is not refreshed until the end, so this tells the components that ran under the old
    // parent.
    if (_active) {
        for (Component* component : FindAll<Component>()) {
            if (component->_running) {
                component->OnHierarchyChanged();
            }
        }
    }
    SceneGraph::RefreshActivation(*this);
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = _parent ? _parent->_children : SceneGraph::Roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneGraph::SetSiblingIndex(*this, index);
}

void SceneObject::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

SceneObject* SceneObject::At(std::string_view path) {
    SceneObject* object = this;
    for (const std::string_view step : Split(path, '/')) {
        // Empty steps and single dots are passed over, so "a//b" equals "a/b" and a leading slash
        // does not go to the root. After a failed step the object stays null to the end.
        if (!object || step.empty() || step == ".") {
            continue;
        }
        const auto child = std::ranges::find(object->_children, step, &SceneObject::_name);
        object = step == ".." ? object->_parent : child == object->_children.end() ? nullptr : *child;
    }
    return object;
}

SceneObject* SceneObject::FindObject(std::string_view name, Search search) {
    SceneObject* found = _name == name ? this : nullptr;
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        found = (*child)->IsIn(search) ? (*child)->FindObject(name, search) : nullptr;
    }
    return found;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> objects;
    AppendSubtree(objects, search);
    return objects;
}

void SceneObject::AppendSubtree(std::vector<SceneObject*>& objects, Search search) {
    objects.push_back(this);
    for (SceneObject* child : _children) {
        // A freed object still listed here would be handed to the caller.
        PELTO_ASSERT(child->IsAlive());
        if (child->IsIn(search)) {
            child->AppendSubtree(objects, search);
        }
    }
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    PoseChanged();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _localRotation = Normalized(rotation);
    PoseChanged();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    PoseChanged();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // With the parent turned by 90 degrees and 120 wanted about the same axis, the local turn is
    // 30. The conjugate is the inverse only of a unit rotation.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * Normalized(rotation) : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    // Written without a notice, since SetRotation sends one for both; a watcher would otherwise be
    // told of the new position with the old rotation.
    _localPosition = _parent ? _parent->ToLocal(position) : position;
    SetRotation(rotation);
}

Quat SceneObject::Rotation() const {
    RefreshWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    RefreshWorldPose();
    return _worldScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    RefreshWorldPose();
    return _worldMatrix;
}

Vec3 SceneObject::ToWorld(const Vec3& localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 SceneObject::ToLocal(const Vec3& worldPoint) const {
    // Undoes one level at a time from the root down, instead of inverting the matrix, which a zero
    // scale would make impossible. For an unturned object at x = 10 with scale 2, x = 14 in its
    // parent becomes 2.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::RefreshWorldPose() const {
    if (!_worldStale) {
        return;
    }
    _worldStale = false;
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // WorldMatrix refreshes the parent, so it must come before the parent's cached rotation
        // and scale are read.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
        _worldScale *= _parent->_worldScale;
    }
}

void SceneObject::PoseChanged() {
    // The whole subtree is stale before the first watcher runs, so a callback reads new poses
    // anywhere in it.
    InvalidatePose();
    NotifyPoseWatchers();
}

void SceneObject::InvalidatePose() {
    _worldStale = true;
    _drawStale = true;
    // Any change of pose drops the draw pose, in the children too.
    _hasDrawPose = false;
    for (SceneObject* child : _children) {
        child->InvalidatePose();
    }
}

void SceneObject::NotifyPoseWatchers() {
    if (!_active) {
        return;
    }
    // By index, since a callback may change these lists during the walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_watchesPose && _components[i]->_running) {
            _components[i]->OnPoseChanged();
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->NotifyPoseWatchers();
    }
}

const Mat4& SceneObject::DrawMatrix() const {
    RefreshDrawPose();
    return _drawnElsewhere ? _drawMatrix : WorldMatrix();
}

void SceneObject::SetDrawPose(const Vec3& position, const Quat& rotation) {
    _drawMatrix = Compose(position, rotation, WorldScale());
    _hasDrawPose = true;
    InvalidateDrawPose();
}

void SceneObject::InvalidateDrawPose() {
    _drawStale = true;
    for (SceneObject* child : _children) {
        child->InvalidateDrawPose();
    }
}

void SceneObject::RefreshDrawPose() const {
    if (!std::exchange(_drawStale, false)) {
        return;
    }
    _drawnElsewhere = _hasDrawPose;
    if (_hasDrawPose || !_parent) {
        return;
    }
    _parent->RefreshDrawPose();
    // A parent at x = 4 but drawn at 3.5 has its child at local x = 1 drawn at 4.5, though the
    // child's world x is 5, when nothing is scaled or turned.
    if (_parent->_drawnElsewhere) {
        _drawnElsewhere = true;
        _drawMatrix = _parent->_drawMatrix * Compose(_localPosition, _localRotation, _localScale);
    }
}

}  // namespace pelto
