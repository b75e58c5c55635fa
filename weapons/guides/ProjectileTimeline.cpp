/*
 * Moves a projectile through stored samples by the clock, with physics switched off meanwhile.
 * StartAnimation makes the body kinematic, OnUpdate picks a sample and sets the pose, and
 * StopAnimation restores physics, whether called from outside or after the last sample.
 */
#include "weapons/guides/ProjectileTimeline.h"

#include "platform/physics/RigidBody.h"
#include "weapons/missiles/RocketDirection.h"

namespace pelto {

void ProjectileTimeline::StartAnimation(SceneObject* flyer) {
    if (!flyer || fly_positions.empty()) {
        return;
    }
    projectile = flyer;
    _start_time = Clock::Now();
    _current_index = 0;
    _started = true;
    _rotation_target = flyer->FindObject("RotationTarget");
    SetPhysical(false);
}

void ProjectileTimeline::StopAnimation() {
    if (std::exchange(_started, false) && projectile) {
        SetPhysical(true);
        // The last stored velocity lets physics carry the flight on. StartAnimation refuses an
        // empty list, and the list must not be emptied during play.
        projectile->Get<RigidBody>()->SetVelocity(fly_positions.back().velocity);
    }
    projectile = nullptr;
}

void ProjectileTimeline::OnUpdate() {
    if (!_started) {
        return;
    }
    if (!projectile || _current_index >= fly_positions.size()) {
        StopAnimation();
        return;
    }

    std::size_t shown = _current_index;
    if (HasPassed(shown)) {
        // A slow frame skips samples: with times 0, 0.1, 0.2 and 0.3, a first update after 0.15
        // seconds lands on the one at 0.2.
        while (shown + 1 < fly_positions.size() && HasPassed(shown)) {
            ++shown;
        }
        // When the last sample is reached here, this equals the size of the list, and the next
        // update stops the animation.
        _current_index = shown + 1;
    }
    SetPosition(fly_positions[shown]);
}

void ProjectileTimeline::SetPosition(const FirePosition& sample) {
    projectile->SetPosition(sample.p);
    (_rotation_target ? _rotation_target : projectile)->SetRotation(sample.r);
}

bool ProjectileTimeline::HasPassed(std::size_t sample) const {
    return fly_positions[sample].time + _start_time < Clock::Now();
}

void ProjectileTimeline::SetPhysical(bool physical) {
    RigidBody* body = projectile->Get<RigidBody>();
    body->SetKinematic(!physical);
    body->SetUseGravity(physical);
    if (auto* direction = projectile->Get<RocketDirection>()) {
        direction->SetEnabled(physical);
    }
}

}  // namespace pelto
