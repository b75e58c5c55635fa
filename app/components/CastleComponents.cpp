#include "app/components/Components.h"

namespace pelto {

void RegisterCastleComponents() {
    // In no particular order.
}

}  // namespace pelto
