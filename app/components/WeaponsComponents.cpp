#include "app/components/Components.h"

namespace pelto {

void RegisterWeaponsComponents() {
    // In no particular order.
}

}  // namespace pelto
