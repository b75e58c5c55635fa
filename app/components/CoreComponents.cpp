#include "app/components/Components.h"

namespace pelto {

void RegisterCoreComponents() {
    // In no particular order.
}

}  // namespace pelto
