#include "app/components/Components.h"

namespace pelto {

void RegisterPlatformComponents() {
    // In no particular order.
}

}  // namespace pelto
