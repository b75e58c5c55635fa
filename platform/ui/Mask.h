#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Clips the drawing and the touches of its descendants to the upright rectangle that its object covers on the screen.
class Mask : public Component {};

}  // namespace pelto
