/*
 * Swaps the sprite of the Image on the same object for the completed one, and reads completion
 * back from that sprite instead of keeping a flag.
 */
#include "meta/map/levels/ChallengeMedal.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace pelto {

void ChallengeMedal::Describe(Fields& fields) {
    fields("greyMedal", greyMedal);
    fields("completedMedal", completedMedal);
}

void ChallengeMedal::SetCompleted() {
    Get<Image>()->sprite = completedMedal;
}

bool ChallengeMedal::IsSetToCompleted() const {
    return Get<Image>()->sprite == completedMedal;
}

}  // namespace pelto
