#include "app/components/Components.h"

namespace pelto {

void RegisterBattleUiComponents() {
    // In no particular order.
}

}  // namespace pelto
