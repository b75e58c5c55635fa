#include "app/components/Components.h"
#include "level/loading/LevelDeserializer.h"
#include "level/loading/RopeEditorUpdater.h"
#include "level/sublevels/LevelBuildUp.h"
#include "level/sublevels/SublevelManager.h"

namespace pelto {

void RegisterLevelComponents() {
    PELTO_COMPONENT(LevelBuildUp);
    PELTO_COMPONENT(LevelDeserializer);
    PELTO_COMPONENT(RopeEditorUpdater);
    PELTO_COMPONENT(Sublevel);
    PELTO_COMPONENT(SublevelManager);
}

}  // namespace pelto
