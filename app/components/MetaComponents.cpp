#include "app/components/Components.h"

namespace pelto {

void RegisterMetaComponents() {
    // In no particular order.
}

}  // namespace pelto
