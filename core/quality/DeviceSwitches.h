#pragma once

#include "platform/scene/Component.h"

namespace pelto {

// Marks that scenes may carry for other devices. On this platform they do nothing.

class TurnOffIOS final : public Component {};
class LowMemoryTrigger final : public Component {};
class PostProcessingUpdater final : public Component {};

}  // namespace pelto
