#pragma once

#include "platform/physics/simulation/Collision.h"

namespace pelto {

/// These tell the running components on both sides. Any of those may destroy or deactivate either side: what was
/// already out of play before the first was told hears nothing and is not reported, and what is destroyed meanwhile is
/// skipped.
void NotifyCollision(const Collision& collision);
void NotifyTriggerEntry(const Ref<Collider>& trigger, const Ref<Collider>& other);

}  // namespace pelto
