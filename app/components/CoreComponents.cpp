#include "app/components/Components.h"
#include "core/interface/ImageTweenParams.h"

namespace pelto {

void RegisterCoreComponents() {
    // In no particular order.
    PELTO_COMPONENT(ImageTweenParams);
}

}  // namespace pelto
