#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "platform/base/Log.h"

namespace pelto {

/// Names an entity by its slot and the slot's generation, so that a stale name is noticed.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const EntityId&) const = default;

    static inline constinit std::uint32_t* generations = nullptr;
};

/// Anything that a `Ref` can point at or that can own a callback: scene objects, components, or a plain class.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return _id; }
    /// False between its destruction and the release of its memory, which happens between frames.
    bool IsAlive() const { return _id.IsAlive(); }

protected:
    /// Makes every reference to it read as null.
    void Retire();

private:
    EntityId _id;
};

/// A reference that reads as null once its target is gone. Store these; a raw pointer is good for one frame.
/// `T` may be an interface that a component implements, and may be incomplete where the `Ref` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? IdOf(target) : EntityId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) [[unlikely]] {
            Log::Fatal("An empty reference was followed");
        }
        return *_target;
    }
    EntityId Id() const { return _id; }

private:
    static EntityId IdOf(T* target) {
        if constexpr (std::derived_from<T, Entity>) {
            return target->Entity::Id();
        } else {
            return dynamic_cast<const Entity&>(*target).Id();
        }
    }

    T* _target = nullptr;
    EntityId _id;
};

/// Whose a stored callback is. The callback is dropped when its owner is gone.
class Owner {
public:
    Owner(const Entity& entity) : _id(entity.Id()) {}
    /// A null owner is one that is already gone.
    Owner(const Entity* entity) : _id(entity ? entity->Id() : EntityId{}) {}
    template <class T>
    Owner(const Ref<T>& entity) : _id(entity.Id()) {}

    /// For a callback that touches nothing but process-wide state.
    static Owner Process() { return Owner(); }

    bool IsAlive() const { return _process || _id.IsAlive(); }
    EntityId Id() const { return _id; }
    bool operator==(const Owner&) const = default;

private:
    Owner() : _process(true) {}

    EntityId _id;
    bool _process = false;
};

}  // namespace pelto
