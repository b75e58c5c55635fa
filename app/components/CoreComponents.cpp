/*
 * Registers the component types shared across the game: pooling, tweens, interface helpers,
 * quality switches, sound, and the objects for services, saves and reporting. Game::Configure
 * calls it after the platform's own components and before those of the levels, the castle and the
 * battle.
 */
#include "app/components/Components.h"
#include "core/SceneBootstrap.h"
#include "core/budgets/Purifier.h"
#include "core/budgets/PurifierList.h"
#include "core/interface/EmissionColorTweener.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/ImageTweenParams.h"
#include "core/interface/NarrowScreenRect.h"
#include "core/interface/TMProGUIColorTweener.h"
#include "core/interface/TapShrink.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/pool/Recycle.h"
#include "core/quality/DeviceSwitches.h"
#include "core/quality/ShowFPSChecker.h"
#include "core/quality/TurnOffXmas.h"
#include "core/reporting/AnalyticsObject.h"
#include "core/reporting/AttributionManager.h"
#include "core/resources/SpriteResolver.h"
#include "core/resources/ThumbnailLoader.h"
#include "core/saves/CloudObject.h"
#include "core/services/AdObject.h"
#include "core/sound/SoundListComponent.h"
#include "core/sound/SoundListLevelsComponent.h"
#include "core/tweens/NumberTweener.h"
#include "core/tweens/TweenSequence.h"

namespace pelto {

void RegisterCoreComponents() {
    // In no particular order.
    PELTO_COMPONENT(Recycle);
    PELTO_COMPONENT(SpriteResolver);
    PELTO_COMPONENT(ThumbnailLoader);
    PELTO_COMPONENT(NumberTweener);
    PELTO_COMPONENT(TweenSequence);
    PELTO_COMPONENT(EmissionColorTweener);
    PELTO_COMPONENT(ImageHighlighter);
    PELTO_COMPONENT(TapShrink);
    PELTO_COMPONENT(NarrowScreenRect);
    PELTO_COMPONENT(TMProGUIColorTweener);
    PELTO_COMPONENT(TweenImageAnimator);
    PELTO_COMPONENT(ImageTweenParams);
    PELTO_COMPONENT(SceneBootstrap);
    // Purifier and PurifierList are registered separately; a template names whichever of the two
    // it carries.
    PELTO_COMPONENT(Purifier);
    PELTO_COMPONENT(PurifierList);
    PELTO_COMPONENT(ShowFPSChecker);
    PELTO_COMPONENT(TurnOffXmas);
    PELTO_COMPONENT(AnalyticsObject);
    PELTO_COMPONENT(AttributionManager);
    PELTO_COMPONENT(CloudObject);
    PELTO_COMPONENT(AdObject);
    PELTO_COMPONENT(SoundListComponent);
    PELTO_COMPONENT(SoundListLevelsComponent);
    // This type and the two after it have no include named after them; their declarations come in
    // through the headers above. Removing an include that looks unused can therefore break these
    // lines.
    PELTO_COMPONENT(TurnOffIOS);
    PELTO_COMPONENT(LowMemoryTrigger);
    PELTO_COMPONENT(PostProcessingUpdater);
}

}  // namespace pelto
