#include "app/components/Components.h"

namespace pelto {

void RegisterLevelComponents() {
    // In no particular order.
}

}  // namespace pelto
