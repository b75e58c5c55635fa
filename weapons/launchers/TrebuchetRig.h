#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace pelto {

class Projectile;
class RigidBody;

/// The moving parts of a trebuchet, the player's or a replayed one: held at rest, or free to swing.
class TrebuchetRig {
public:
    /// Takes their present pose for the one at rest.
    void Remember(std::initializer_list<RigidBody*> bodies);
    /// The whole rig is held, so that every swing starts from exactly the same state.
    void Hold() const;
    void Free() const;

    /// Puts the first few of a volley on display in the sling.
    static std::vector<Projectile*> Load(SceneObject& sling, const Template& ammunition);
    static void Unload(SceneObject& sling);
    /// The cloud that hides the jump back to rest.
    static void Puff(const Vec3& launcherPosition);

private:
    struct RestPose {
        Ref<RigidBody> body;
        Vec3 localPosition;
        Quat rotation;
    };

    std::vector<RestPose> _parts;
};

}  // namespace pelto
