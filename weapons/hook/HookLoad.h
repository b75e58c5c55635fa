#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace pelto {

class CastleBlock;
class RigidBody;
class SceneObject;

/// What a hook has caught: the bodies that it grabbed and, up to a budget of mass, whatever is joined to them.
class HookLoad {
public:
    explicit HookLoad(float budget = 0) : _budget(budget) {}

    /// Takes the object and follows its joints. An object that is added twice counts twice.
    void AddChildrenToHooked(SceneObject& object);
    /// The mass that fitted the budget.
    float CountedMass() const { return _accumulated_pull_mass; }
    /// Breaks the joints of all that was caught and adds `pull` to its velocity. Where the budget ran out, the blocks
    /// on both sides of the break get `push`.
    void TearLoose(const Vec3& pull, const Vec3& push) const;

private:
    struct Entry {
        Ref<SceneObject> object;
        Ref<RigidBody> body;  ///< What moves the object.
    };

    /// False when the object has no body to pull, or is over the budget.
    bool AddToHooked(SceneObject& object);
    bool HasBeenHooked(const SceneObject& object) const;
    void MarkToDisjoint(const SceneObject& object);

    float _budget;
    float _accumulated_pull_mass = 0;
    std::vector<Entry> _hooked_dict;
    std::vector<Ref<CastleBlock>> _to_disjoint;
    std::vector<Ref<SceneObject>> _to_push;
};

}  // namespace pelto
