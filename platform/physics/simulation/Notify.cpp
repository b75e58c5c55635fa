/*
 * Passes collisions and trigger entries on to the components of the objects involved. Each event
 * is told from one side and then from the other, a collision being mirrored for its second side.
 * Handlers can change the scene as they run, so references are tested again between calls and
 * whatever is needed later is read beforehand.
 */
#include "platform/physics/simulation/Notify.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace pelto {
namespace {

template <class Tell>
void TellComponents(const SceneObject& object, const Ref<Collider>& about, Tell tell) {
    // Walks a copy, as a handler may add or remove components. Both the subject and the component
    // are tested before each call, since an earlier handler may have destroyed either.
    for (Component* component : std::vector(object.Components())) {
        if (about && component->IsAlive() && component->IsRunning()) {
            tell(*component);
        }
    }
}

void TellContact(const Collision& collision) {
    // Tested again for the second side, because telling the first may have destroyed one of them.
    if (!collision.first || !collision.second) {
        return;
    }
    const Contact contact{.object = collision.second->Object(),
                          .collider = collision.points.front().otherCollider,
                          .body = dynamic_cast<RigidBody*>(collision.second.Get()),
                          .impulse = collision.impulse,
                          .relativeVelocity = collision.relativeVelocity,
                          .points = collision.points};
    TellComponents(collision.first->Object(), contact.collider,
                   [&](Component& component) { component.OnContact(contact); });
}

// Vectors change sign and the colliders trade places: an impulse of (0, 5, 0) becomes (0, -5, 0).
Collision Mirrored(const Collision& collision) {
    Collision mirrored{collision.second, collision.first,       -collision.impulse,  -collision.relativeVelocity,
                       collision.points, collision.secondHears, collision.firstHears};
    for (ContactPoint& point : mirrored.points) {
        point.normal = -point.normal;
        std::swap(point.thisCollider, point.otherCollider);
    }
    return mirrored;
}

void TellEntry(const Ref<Collider>& listener, const Ref<Collider>& other) {
    if (!listener) {
        return;
    }
    const auto tell = [&](Component& component) { component.OnTriggerEnter(*other); };
    const SceneObject& object = listener->Object();
    // Fetched before anyone is told, as a handler may detach the collider from its body. The
    // body's object is told too, but not twice if it holds the collider itself.
    const Ref<RigidBody> body = listener->AttachedBody();
    TellComponents(object, other, tell);
    if (body && &body->Object() != &object) {
        TellComponents(body->Object(), other, tell);
    }
}

bool IsInPlay(const Component* component) {
    return component && component->IsRunning();
}

}  // namespace

void NotifyCollision(const Collision& collision) {
    if (IsInPlay(collision.first) && IsInPlay(collision.second)) {
        if (collision.firstHears) {
            TellContact(collision);
        }
        if (collision.secondHears) {
            TellContact(Mirrored(collision));
        }
    }
}

void NotifyTriggerEntry(const Ref<Collider>& trigger, const Ref<Collider>& other) {
    if (!IsInPlay(trigger) || !IsInPlay(other)) {
        return;
    }
    // Read first, because a handler may destroy `other`. Another trigger gets an entry from its
    // own check, so telling it here would report the meeting twice.
    const bool hasItsOwnEntry = other->IsTrigger();
    TellEntry(trigger, other);
    if (!hasItsOwnEntry) {
        TellEntry(other, trigger);
    }
}

}  // namespace pelto
