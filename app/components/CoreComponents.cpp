#include "app/components/Components.h"
#include "core/interface/ImageTweenParams.h"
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
    PELTO_COMPONENT(ImageTweenParams);
}

}  // namespace pelto
