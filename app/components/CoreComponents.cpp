#include "app/components/Components.h"
#include "core/interface/EmissionColorTweener.h"
#include "core/interface/ImageHighlighter.h"
#include "core/interface/ImageTweenParams.h"
#include "core/interface/TMProGUIColorTweener.h"
#include "core/interface/TapShrink.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/pool/Recycle.h"
#include "core/resources/SpriteResolver.h"
#include "core/resources/ThumbnailLoader.h"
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
    PELTO_COMPONENT(TMProGUIColorTweener);
    PELTO_COMPONENT(TweenImageAnimator);
    PELTO_COMPONENT(ImageTweenParams);
}

}  // namespace pelto
