#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/SceneTest.h"

namespace pelto {

/// Keeps what physics tells its object, and can act on it.
class PhysicsProbe final : public Component {
public:
    std::vector<Contact> contacts;
    std::vector<Ref<Collider>> entered;
    std::function<void(const Contact&)> onContact = [](const Contact&) {};
    std::function<void()> onStep = [] {};

    void OnContact(const Contact& contact) override {
        contacts.push_back(contact);
        onContact(contact);
    }
    void OnTriggerEnter(Collider& other) override { entered.emplace_back(other); }
    void OnPhysicsStep() override { onStep(); }
};

class PhysicsTest : public SceneTest {
protected:
    static SceneObject& Box(const Vec3& position, const Vec3& size, SceneObject* parent = nullptr) {
        SceneObject& object = Scene::Create("Box", parent);
        object.SetPosition(position);
        object.SetLocalScale(size);
        object.Add<BoxCollider>();
        return object;
    }

    /// Its top is at height 0.
    static SceneObject& Ground() { return Box({0, -5, 0}, {2000, 10, 200}); }

    static RigidBody& Block(const Vec3& position, const Vec3& size = Vec3(1)) {
        auto& body = Box(position, size).Add<RigidBody>();
        body.SetMass(size.x * size.y * size.z);
        return body;
    }

    static RigidBody& Ball(const Vec3& position, const Vec3& velocity, float mass = 1) {
        SceneObject& object = Scene::Create("Ball");
        object.SetPosition(position);
        object.Add<SphereCollider>();
        auto& body = object.Add<RigidBody>();
        body.SetMass(mass);
        body.SetVelocity(velocity);
        return body;
    }

    /// Towers of five storeys side by side, each storey two posts and a lintel: fifteen blocks a tower. At a pitch of 5
    /// the lintels touch, and the castle is one island.
    static std::vector<Ref<RigidBody>> Castle(int towers, float pitch = 5.1f) {
        std::vector<Ref<RigidBody>> blocks;
        for (int tower = 0; tower < towers; ++tower) {
            for (int storey = 0; storey < 5; ++storey) {
                const Vec3 floor(static_cast<float>(tower) * pitch, static_cast<float>(storey) * 6, 0);
                blocks.emplace_back(Block(floor + Vec3(-2, 2.5f, 0), {1, 5, 3}));
                blocks.emplace_back(Block(floor + Vec3(2, 2.5f, 0), {1, 5, 3}));
                blocks.emplace_back(Block(floor + Vec3(0, 5.5f, 0), {5, 1, 3}));
            }
        }
        return blocks;
    }
};

}  // namespace pelto
