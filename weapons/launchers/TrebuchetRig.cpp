/*
 * Holds a launcher's moving bodies still or frees them, and fills its sling with ammunition for
 * show. Remember has to run before Hold and Free, which work on the list that it records. Load and
 * Unload handle the displayed projectiles and do not touch that list.
 */
#include "weapons/launchers/TrebuchetRig.h"

#include "core/pool/ObjectPool.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr int MostOnDisplay = 4;
constexpr Vec3 DisplaySpread{1, 1, 0.5f};
constexpr Vec3 PuffOffset{0, 5, 0};
constexpr float PuffSeconds = 2;

Vec3 RandomDisplayOffset() {
    return DisplaySpread *
           Vec3{CosmeticRandom::Range(-1.f, 1.f), CosmeticRandom::Range(-1.f, 1.f), CosmeticRandom::Range(-1.f, 1.f)};
}

}  // namespace

void TrebuchetRig::Remember(std::initializer_list<RigidBody*> bodies) {
    _parts.clear();
    for (RigidBody* body : bodies) {
        // The position is kept relative to the parent, so Hold still fits after the launcher has
        // been moved.
        _parts.push_back({body, body->Object().LocalPosition(), body->Rotation()});
    }
}

void TrebuchetRig::Hold() const {
    for (const auto& [body, localPosition, rotation] : _parts) {
        // Made kinematic before it is posed, so that forces no longer drive the body out of its
        // rest pose.
        body->SetKinematic(true);
        body->Object().SetLocalPosition(localPosition);
        body->Object().SetRotation(rotation);
    }
}

void TrebuchetRig::Free() const {
    for (const RestPose& part : _parts) {
        part.body->SetKinematic(false);
    }
}

std::vector<Projectile*> TrebuchetRig::Load(SceneObject& sling, const Template& ammunition) {
    const Projectile* prototype = ammunition ? ammunition->Get<Projectile>() : nullptr;
    // A spawnCount of 10 shows 4. No template, or one without a Projectile, gives 0 and an empty
    // result.
    const int count = prototype ? std::min(prototype->spawnCount, MostOnDisplay) : 0;
    std::vector<Projectile*> loaded;
    for (int index = 0; index < count; ++index) {
        // The first sits at the sling's position; the others are scattered up to 1 unit in x and y
        // and 0.5 in z.
        const Vec3 position = sling.Position() + (index > 0 ? RandomDisplayOffset() : Vec3(0));
        // The pool may return nothing, so the result can hold fewer projectiles than `count`.
        if (const SceneObject* shown = ObjectPool::Create(ammunition, &sling, position, Quat())) {
            loaded.push_back(shown->Get<Projectile>());
            loaded.back()->PutOnDisplay();
        }
    }
    return loaded;
}

void TrebuchetRig::Unload(SceneObject& sling) {
    for (SceneObject* shown : sling.Children()) {
        EffectFactory::Destroy(shown);
    }
}

void TrebuchetRig::Puff(const Vec3& launcherPosition) {
    EffectFactory::Create("HugePuff", launcherPosition + PuffOffset, false, PuffSeconds);
}

}  // namespace pelto
