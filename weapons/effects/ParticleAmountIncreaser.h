#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// A marker that an effect may carry. It has no behaviour.
class ParticleAmountIncreaser final : public Component {};

}  // namespace pelto
