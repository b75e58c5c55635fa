/*
 * Sends each star of a burst through two tweens, a scatter and then a flight that ends by
 * destroying it. Both are held by the controller, so IsTweening covers the whole way. The target
 * is one shared field, read when a star's scatter ends, so a new burst also redirects stars that
 * are still scattering.
 */
#include "weapons/effects/XPStarSpawner.h"

#include "core/pool/ObjectPool.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/effects/Scatter.h"

namespace pelto {
namespace {

constexpr float HoverSeconds = 0.1f;

}  // namespace

void XPStarSpawner::Describe(Fields& fields) {
    fields("starCount", starCount);
    fields("xpStarPrefab", xpStarPrefab);
    fields("tweenTime", tweenTime);
    fields("scatterDistance", scatterDistance);
    fields("speedToCounterPerMeter", speedToCounterPerMeter);
}

void XPStarSpawner::SpawnFromPos(const Vec3& pos, const Vec3& target_pos) {
    _target_pos = target_pos;
    for (int spawned = 0; spawned < starCount; ++spawned) {
        SpawnStar(pos);
    }
}

void XPStarSpawner::SpawnStar(const Vec3& pos) {
    if (SceneObject* star = ObjectPool::Create(xpStarPrefab, &Object(), pos, Quat())) {
        star->SetLocalScale(1);
        _tc.New(Scatter(*star, scatterDistance, tweenTime).OnComplete(*this, [this, star] { FlyToCounter(*star); }));
    }
}

void XPStarSpawner::FlyToCounter(SceneObject& star) {
    // Time grows with distance: at 0.025, a way of 40 units takes 1 second, not counting the
    // hover.
    const float seconds = Distance(star.Position(), _target_pos) * speedToCounterPerMeter;
    _tc.New(Tween::Move(star, _target_pos, seconds).SetDelay(HoverSeconds).OnComplete(star, [&star] {
        EffectFactory::Destroy(&star);
    }));
}

}  // namespace pelto
