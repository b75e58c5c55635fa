#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/simulation/ColliderIndex.h"

namespace pelto {

class Joint;
class PhysicsComponent;
class PhysicsWorld;
class RigidBody;

/// Keeps the scene and the simulated world in step. For platform/physics alone; the game uses `Physics`.
///
/// Game code never runs while the world is being stepped, and always finds the objects where the world has them.
///
/// Bodies on cosmetic layers live in a world of their own, beside copies of the scenery that they can land on. Bullet
/// orders and groups a world's bodies by all that is in it, so a bird or a piece of debris in the game's world would
/// change how a castle falls, though it never touches a block.
class Simulation {
public:
    static Simulation& Instance();

    void Advance(float seconds);
    void StartFreshWorld();
    /// Also forgets the layer matrix and the timings.
    void Reset();

    /// Has the component synced before the next substep. Joints wait until all bodies are.
    void Enqueue(PhysicsComponent& component);
    /// For a joint that waits for a body: has it synced again when anything else is.
    void RetryLater(Joint& joint);

    /// The body whose object is being moved to follow the world right now, if any.
    const RigidBody* BodyBeingMoved() const { return _bodyBeingMoved; }
    void MoveAgain(RigidBody& body) { _bodiesToMove.push_back(&body); }

    LayerMask CollidesWith(int layer) const { return {~_ignoredLayers[layer & (Layers::Count - 1)]}; }
    void SetLayersCollide(int first, int second, bool collide);
    LayerMask CosmeticLayers() const { return _cosmeticLayers; }
    void SetCosmeticLayers(LayerMask layers);

    ColliderIndex& Colliders() { return _colliders; }
    /// The game's world.
    PhysicsWorld& World() { return *_world; }
    PhysicsWorld& CosmeticWorld() { return *_cosmeticWorld; }
    /// The cosmetic layers that a game's body or scenery on that layer touches, which meet its copy in their world.
    LayerMask CosmeticTouch(int layer) const {
        return {_cosmeticLayers.Has(layer) ? 0 : CollidesWith(layer).bits & _cosmeticLayers.bits};
    }
    /// Where a body on that layer lives.
    PhysicsWorld& WorldFor(int layer) { return _cosmeticLayers.Has(layer) ? CosmeticWorld() : World(); }
    Physics::Timings Timings() const { return _timings; }
    float Accrued() const { return _accrued; }

private:
    Simulation();

    void BeginStep();
    void RunSubsteps();
    void EndStep();
    void SyncComponents();
    void Sync(std::vector<Ref<PhysicsComponent>>& queue);
    void MoveObjects();
    void InterpolateDrawing();
    void ResyncAll();
    /// The game's first.
    std::array<PhysicsWorld*, 2> Worlds() { return {_world.get(), _cosmeticWorld.get()}; }

    std::unique_ptr<PhysicsWorld> _world;
    std::unique_ptr<PhysicsWorld> _cosmeticWorld;
    ColliderIndex _colliders;
    std::array<std::uint32_t, Layers::Count> _ignoredLayers{};
    LayerMask _cosmeticLayers;

    std::vector<Ref<PhysicsComponent>> _changed;
    std::vector<Ref<PhysicsComponent>> _changedJoints;
    std::vector<Ref<Joint>> _waitingJoints;
    std::vector<RigidBody*> _bodiesToMove;
    const RigidBody* _bodyBeingMoved = nullptr;

    float _accrued = 0;  ///< Game seconds not yet simulated.
    float _substep = 0;
    int _substepsLeft = 0;
    Physics::Timings _timings;
};

}  // namespace pelto
