/*
 * Registers the component types that load a level, split it into sublevels and dress its
 * background with scenery, wind and birds. Game::Configure calls it before the castle's
 * components.
 */
#include "app/components/Components.h"
#include "level/birds/BGBird.h"
#include "level/birds/BirdFlock.h"
#include "level/loading/LevelDeserializer.h"
#include "level/loading/RopeEditorUpdater.h"
#include "level/scenery/AlphaDaylightAdjuster.h"
#include "level/scenery/BGDecor.h"
#include "level/scenery/BGEnvironment.h"
#include "level/scenery/BGStyles.h"
#include "level/scenery/BackgroundSprite.h"
#include "level/scenery/ChangingWind.h"
#include "level/scenery/ParallaxMovement.h"
#include "level/sublevels/LevelBuildUp.h"
#include "level/sublevels/SublevelManager.h"

namespace pelto {

void RegisterLevelComponents() {
    PELTO_COMPONENT(LevelBuildUp);
    PELTO_COMPONENT(LevelDeserializer);
    PELTO_COMPONENT(RopeEditorUpdater);
    // Sublevel has no include of its own name; it is declared in a header reached from those
    // above. It is registered apart from SublevelManager, so templates can name both.
    PELTO_COMPONENT(Sublevel);
    PELTO_COMPONENT(SublevelManager);
    PELTO_COMPONENT(AlphaDaylightAdjuster);
    PELTO_COMPONENT(BackgroundSprite);
    PELTO_COMPONENT(BGDecor);
    PELTO_COMPONENT(BGEnvironment);
    PELTO_COMPONENT(BGStyles);
    PELTO_COMPONENT(ChangingWind);
    PELTO_COMPONENT(ParallaxMovement);
    PELTO_COMPONENT(BGBird);
    PELTO_COMPONENT(BirdFlock);
}

}  // namespace pelto
