/*
 * Keeps the highest speed given to `Log` and forgets it after one real second; the value can be
 * read only from 0.4 s into that window, so the castle can count as steady only in its later part.
 */
#include "castle/ground/SceneVelocity.h"

#include "core/Engine.h"

namespace pelto {

namespace {

// Far above the steady limit of 0.5, so a window that is still too young never passes for rest.
constexpr float UnreadableVelocity = 999;

}  // namespace

void SceneVelocity::OnCreate() {
    Reset();
    Engine::sceneVelocity = this;
}

void SceneVelocity::OnUpdate() {
    if (Clock::RealNow() - lastSaveTimeScene >= currentTimeSpan) {
        Reset();
    }
}

void SceneVelocity::Reset() {
    maxVelocity = 0;
    lastSaveTimeScene = Clock::RealNow();
}

bool SceneVelocity::CanReadVelocity() const {
    return Clock::RealNow() - lastSaveTimeScene >= criticalTimeSpan;
}

float SceneVelocity::AdjustedMaxVelocity() const {
    return CanReadVelocity() ? maxVelocity : UnreadableVelocity;
}

}  // namespace pelto
