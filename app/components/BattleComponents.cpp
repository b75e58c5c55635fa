#include "app/components/Components.h"

namespace pelto {

void RegisterBattleComponents() {
    // In no particular order.
}

}  // namespace pelto
