#pragma once

#include <vector>

#include "core/pool/IRecyclable.h"
#include "core/sound/Sounds.h"
#include "platform/scene/Component.h"
#include "weapons/hook/HookLoad.h"

namespace pelto {

class RigidBody;

/// The grappling hook. It trails a cable from the launcher, bites into whatever its trigger meets, and a moment later
/// is hauled back with the blocks around it.
class OrbSpawnHook final : public Component, public IRecyclable {
public:
    Template hookRopePrefab;
    float poolDelay = 1;  ///< Seconds from the grab to the pull.
    float radius = 1;     ///< Of the grab.
    Template effect;
    SoundClip retract_sound;
    float pull_volume = 100;      ///< The mass up to which it follows joints.
    float pull_y = 0.15f;         ///< The upward part of the pull.
    float pull_force_per_kg = 5;  ///< Units a second given to a load that is too heavy to count.
    /// The impulse shared by the counted mass, so a light load flies faster; also the cap of the pull per unit mass.
    float total_pull_force = 800;

    void Describe(Fields& fields) override;
    void Restart() override { _triggered = false; }
    void Shutdown() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ReportHit() const;
    void Grab(const Collider& entered);
    /// Follows the joints of whatever was grabbed, as far as the hook can carry.
    void CalculateLinkedObjects();
    /// Holds the hook still until the pull.
    void Pool();
    void Pull();
    float PullSpeed() const;
    void CrushUnitsAndProps() const;
    void FollowAnchor();
    Vec3 calcOffset() const { return _hooked_obj ? _hooked_obj->Position() - Position() : Vec3(0); }
    void CreateHookRope();
    void DestroyHook();
    void DestroyHookRope();

    Ref<SceneObject> _hook_rope;
    std::vector<Ref<RigidBody>> _hooked;  ///< Grabbed directly.
    HookLoad _load;
    Ref<SceneObject> _hooked_obj;  ///< The anchor, which the hook follows.
    Vec3 _initial_offset;
    Vec3 _return_point;
    bool _triggered = false;
};

}  // namespace pelto
