#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

namespace pelto {

class Component;

/// Which objects a search looks at. The object it starts from is always one of them.
enum class Search { Active, All };
/// What re-parenting leaves as it was.
enum class Keep { World, Local };

/// A node of the scene: a name, a pose, children and components.
///
/// Pointers and lists that it returns are good until the end of the frame, whatever is destroyed meanwhile. The objects
/// of a template are dormant: they can be read, changed and copied, but are never active.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/Name", for messages.
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    bool HasTag(std::string_view tag) const;
    void AddTag(std::string tag);
    void RemoveTag(std::string_view tag);
    const std::vector<std::string>& Tags() const { return _tags; }

    /// Its own switch, whatever those of its ancestors say.
    bool IsActiveSelf() const { return _activeSelf; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    bool IsDormant() const { return _dormant; }

    /// Takes effect at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyImmediate();
    /// `Destroy` has been called on it.
    bool IsDoomed() const { return _doomed; }
    /// Lets a root object outlive scene changes.
    void KeepAcrossScenes() { _persistent = true; }

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Null makes it a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// A copy, so that the walk may re-parent or destroy them.
    std::vector<SceneObject*> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Makes it the last of its siblings, which an interface draws on top.
    void BringToFront();
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// Follows a path of child names, "." and "..", through inactive objects too.
    SceneObject* At(std::string_view path);
    /// The first object of that name in the subtree.
    SceneObject* FindObject(std::string_view name, Search search = Search::Active);
    /// The object and its descendants, depth first.
    std::vector<SceneObject*> Subtree(Search search = Search::Active);

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// The product of the scales down to it: exact unless a rotated child sits under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// About its own axes.
    void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(_localRotation * FromEuler(eulerDegrees)); }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorld(const Vec3& localPoint) const;
    Vec3 ToLocal(const Vec3& worldPoint) const;
    const Mat4& WorldMatrix() const;

    /// Where it is drawn: its world matrix, unless it or an ancestor has a draw pose.
    const Mat4& DrawMatrix() const;
    /// Draws it at another world pose until it next moves. Physics interpolates with this.
    void SetDrawPose(const Vec3& position, const Quat& rotation);

    /// On an active object, its `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (T* match = As<T>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The first `T` in the subtree.
    template <class T>
    T* Find(Search search = Search::Active) const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->IsIn(search) ? (*child)->template Find<T>(search) : nullptr;
        }
        return found;
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }

    /// The first `T` on the object or, failing that, on its nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

private:
    friend class Component;
    friend class SceneGraph;

    SceneObject() = default;

    template <class T, class Base>
    static T* As(Base* component) {
        if constexpr (std::is_final_v<T>) {
            return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (T* match = As<T>(component)) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const SceneObject* child : _children) {
            if (child->IsIn(search)) {
                child->CollectBelow(found, search);
            }
        }
    }

    bool IsIn(Search search) const { return search == Search::All || _activeSelf; }
    void AppendSubtree(std::vector<SceneObject*>& objects, Search search);
    void PoseChanged();
    void InvalidatePose();
    void NotifyPoseWatchers();
    void InvalidateDrawPose();
    void RefreshWorldPose() const;
    void RefreshDrawPose() const;

    std::string _name;
    std::vector<std::string> _tags;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    int _layer = Layers::Default;
    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = false;
    bool _doomed = false;
    bool _dying = false;
    bool _persistent = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};

    mutable bool _worldStale = true;
    mutable bool _drawStale = true;
    mutable bool _drawnElsewhere = false;
    bool _hasDrawPose = false;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale;
    mutable Mat4 _worldMatrix;
    mutable Mat4 _drawMatrix;
};

}  // namespace pelto
