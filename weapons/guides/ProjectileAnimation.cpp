/*
 * Keeps one object flying in a loop. Each throw schedules the next one itself, and the object is
 * inactive between the end of one flight and the start of the next.
 */
#include "weapons/guides/ProjectileAnimation.h"

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"

namespace pelto {
namespace {

constexpr float OutOfSightDrop = 500;

}  // namespace

void ProjectileAnimation::Describe(Fields& fields) {
    fields("tweenType", tweenType);
    fields("magnitude", magnitude);
    fields("height", height);
    fields("time", time);
    fields("delay", delay);
    fields("distance", distance);
    fields("edge", edge);
}

void ProjectileAnimation::OnStart() {
    Object().SetActive(false);
    _initial_position = Position();
    CallAfter("ThrowProjectile", delay * 2, [this] { ThrowProjectile(); });
}

void ProjectileAnimation::ThrowProjectile() {
    Tween::CancelAll(Object());
    Object().SetPosition(_initial_position);
    Object().SetActive(true);

    const Vec3 end(distance * CosmeticRandom::Range(0.5f, 1.5f), 0, 0);
    // Both inner control points are this peak, so the curve rises to three quarters of it: a
    // height of 10 gives 7.5, or 75 units at magnitude 10.
    const Vec3 peak(end.x / 2, height * CosmeticRandom::Range(0.5f, 1.5f), 0);
    const auto fly = [this, peak, end](float progress) {
        PlaceAt(_initial_position + CubicBezier(Vec3(0), peak, peak, end, progress) * magnitude);
    };
    Tween::Progress(*this, time, fly).SetEase(tweenType).OnComplete(*this, [this] { Object().SetActive(false); });
    // Counted from the start of this throw: by default 4 to 6 seconds, of which the flight takes
    // 2.
    CallAfter("ThrowProjectile", time + delay * CosmeticRandom::Range(1.0f, 2.0f), [this] { ThrowProjectile(); });
}

void ProjectileAnimation::PlaceAt(Vec3 position) {
    if (edge && position.x > edge->Position().x && position.y < edge->Position().y) {
        // Only this step's copy is lowered, so the arch itself is unchanged.
        position.y = edge->Position().y - OutOfSightDrop;
    }
    Object().SetPosition(position);
}

}  // namespace pelto
