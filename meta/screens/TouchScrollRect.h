#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Marks a scrolling area. It has no behaviour of its own.
class TouchScrollRect final : public Component {};

}  // namespace pelto
