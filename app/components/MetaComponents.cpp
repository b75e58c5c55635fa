#include "app/components/Components.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SimpleDialog.h"

namespace pelto {

void RegisterMetaComponents() {
    PELTO_COMPONENT(LoadingSceneTransition);
    PELTO_COMPONENT(SimpleDialog);
}

}  // namespace pelto
