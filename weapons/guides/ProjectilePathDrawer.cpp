/*
 * Follows one projectile at a time and marks its way with pooled objects. Each physics step either
 * adds a dot, if the last one is far enough behind, or ends the flight with a splash and lets the
 * target go. Dots and splash share one list, which SetTarget clears before it follows the next
 * projectile.
 */
#include "weapons/guides/ProjectilePathDrawer.h"

#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "core/pool/ObjectPool.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "weapons/effects/EffectFactory.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr float VanishingDistance = 2;  ///< Units before the castle at which a dot would have no size.
constexpr float NightAlpha = 0.5f;

}  // namespace

void ProjectilePathDrawer::Describe(Fields& fields) {
    fields("pathDotPrefab", pathDotPrefab);
    fields("tapSplashPrefab", tapSplashPrefab);
    fields("minPointDistance", minPointDistance);
    fields("dotsParent", dotsParent);
    fields("minScale", minScale);
    fields("dot_destroy_delay_step", dot_destroy_delay_step);
    fields("dot_destroy_tween_time", dot_destroy_tween_time);
}

void ProjectilePathDrawer::SetTarget(Projectile* target) {
    Clear();
    _target = target;
    // The id is kept beside the reference, so that an object which has since taken another id
    // counts as the end of this flight.
    _target_id = target ? target->Id() : 0;
    _min_scale_reached = false;
}

void ProjectilePathDrawer::Clear() {
    float delay = 0;
    // The list is emptied first, so a second call cannot fade the same points again. By default
    // three dots start to fade at 0, 0.2 and 0.4 seconds and are destroyed at 0.5, 0.7 and 0.9.
    for (SceneObject* point : std::exchange(_points, {})) {
        if (point) {
            UIUtils::TweenAlpha(*point, 0, dot_destroy_tween_time, {.delay = delay});
            EffectFactory::ScheduleDestroy(point, delay + dot_destroy_tween_time);
            delay += dot_destroy_delay_step;
        }
    }
}

void ProjectilePathDrawer::OnPhysicsStep() {
    if (!_target) {
        return;
    }
    if (!IsTargetFlying()) {
        // The splash is placed at the target's position, so the target is let go only afterwards.
        MakeSplash();
        _target = nullptr;
    } else if (!_min_scale_reached && !IsNearLastPoint()) {
        PlaceDot();
    }
}

void ProjectilePathDrawer::PlaceDot() {
    SceneObject* dot = Place(pathDotPrefab);
    if (!dot) {
        return;
    }
    const Sublevel* sublevel = CurrentSublevel();
    const float distance = (sublevel ? sublevel->Position().x : 0) - dot->Position().x;
    // At 10 units before the castle the scale is 0.8, at 4 it is 0.5. At 2.2 it is about 0.09,
    // below the default minimum, so that dot is drawn at 0.2 and ends the trail. Past the castle
    // the distance is negative and the scale exceeds 1, which ends it too.
    const float scale = std::abs(distance) < VanishingDistance ? 0 : 1 - VanishingDistance / distance;
    _min_scale_reached = scale > 1 || scale < minScale;
    dot->SetLocalScale(_min_scale_reached ? minScale : scale);
}

void ProjectilePathDrawer::MakeSplash() {
    // A dot too close to the impact gives way to the splash. It leaves the list as well, so that
    // Clear does not handle it again.
    if (tapSplashPrefab && IsNearLastPoint()) {
        EffectFactory::Destroy(_points.back());
        _points.pop_back();
    }
    Place(tapSplashPrefab);
}

bool ProjectilePathDrawer::IsTargetFlying() const {
    return !_target->HasWorked() && !_target->HasCollided() && _target->Id() == _target_id;
}

bool ProjectilePathDrawer::IsNearLastPoint() const {
    return !_points.empty() && _points.back() &&
           Distance(_points.back()->Position(), _target->Position()) < minPointDistance;
}

SceneObject* ProjectilePathDrawer::Place(const Template& prefab) {
    SceneObject* point = ObjectPool::Create(prefab, dotsParent, _target->Position(), Quat());
    if (point) {
        UIUtils::SetAlpha(*point, Engine::IsNight() ? NightAlpha : 1);
        _points.emplace_back(point);
    }
    return point;
}

}  // namespace pelto
