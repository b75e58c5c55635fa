/*
 * Fills the sky of a battle with birds and keeps them in step with the camera. CreateRandomFlock
 * makes birds through the pool, sends each across the view and remembers it in _birds. When the
 * view changes, CameraFrustumUpdated sends the remembered birds on again with new limits. Both
 * first drop the birds that are gone, as entries may have turned null or inactive since the last
 * use.
 */
#include "level/birds/BirdFlock.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/CastleCamera.h"
#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "level/birds/BGBird.h"
#include "platform/base/Random.h"

namespace pelto {
namespace {

constexpr float SecondsBetweenFlocks = 10;
constexpr MinMax SpeedFactor{0.5f, 1.25f};

float Within(const MinMax& range) {
    return CosmeticRandom::Range(range.min, range.max);
}

}  // namespace

void BirdFlock::Describe(Fields& fields) {
    fields("bird_prefab", bird_prefab);
    fields("spawn_count", spawn_count);
    fields("y_limits", y_limits);
    fields("z_limits", z_limits);
    fields("max_alive_birds", max_alive_birds);
    fields("scatter_distance", scatter_distance);
}

const CastleCamera* BirdFlock::BattleView() {
    const CastleCamera* rail = Engine::camera ? Engine::camera->Get<CastleCamera>() : nullptr;
    // A camera without level parameters counts as no view; SendBird and CreateRandomFlock then do
    // nothing.
    return rail && rail->LevelParams() ? rail : nullptr;
}

void BirdFlock::Init() {
    // Keeps a second call from starting another timer.
    if (!std::exchange(_initialized, true)) {
        CallEvery("GenerateBirds", 0, SecondsBetweenFlocks, [this] { GenerateBirds(); });
    }
}

void BirdFlock::CameraFrustumUpdated() {
    // Must come first, since the loop uses the entries without a null check.
    ForgetGoneBirds();
    for (BGBird* bird : _birds) {
        bird->SendBird(true);
    }
}

void BirdFlock::ForgetGoneBirds() {
    std::erase_if(_birds, [](const BGBird* bird) { return !bird || !bird->Object().IsActive(); });
}

void BirdFlock::CreateRandomFlock() {
    ForgetGoneBirds();
    // The cap decides whether a flock is made, not how large it is.
    if (!BattleView() || static_cast<float>(_birds.size()) >= max_alive_birds) {
        return;
    }
    // A fraction counts as one more bird: 2.3 gives three passes. A bird that could not be made
    // uses up its pass.
    for (float wanted = Within(spawn_count); wanted > 0; --wanted) {
        if (BGBird* bird = CreateBird()) {
            bird->Init();
            bird->SendBird(false);
            _birds.emplace_back(bird);
        }
    }
}

BGBird* BirdFlock::CreateBird() {
    const MinMax scatter{-scatter_distance, scatter_distance};
    // SendBird replaces x but keeps y and z, so the height and depth chosen here are where the
    // crossing starts.
    const Vec3 place{0, Within(y_limits), Within(z_limits)};
    const Vec3 offset{Within(scatter), Within(scatter), Within(scatter)};
    const SceneObject* object = ObjectPool::Create(bird_prefab, &Object(), Position() + place + offset, Quat());
    BGBird* bird = object ? object->Get<BGBird>() : nullptr;
    if (bird) {
        // Starts from the default, as a reused bird may still have the speed FlyAway raised. A
        // default of 50 gives 25 to 62.5.
        bird->fly_speed = Within(SpeedFactor) * bird->default_fly_speed;
        bird->y_limits = y_limits;
        bird->z_limits = z_limits;
        // True by default for perched birds; cleared so that no idle behaviour plays in the air.
        bird->on_ground = false;
    }
    return bird;
}

}  // namespace pelto
