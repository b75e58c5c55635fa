/*
 * Keeps one shared record of the running shock: its detectors and the timer that ends it. Creating
 * a root ends the shock before it, enlists the root and starts the timer, and the enlisted
 * detectors are then dealt with together when the time is up.
 */
#include "castle/elements/ElectricSpread.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "platform/animation/Tween.h"
#include "platform/base/Resettable.h"

namespace pelto {

namespace {

struct Shock {
    std::vector<Ref<MetalDetector>> mds;  ///< Root first.
    TweenHandle end;
};
Resettable<Shock> shock;

}  // namespace

bool ElectricSpread::Active() {
    return shock->end.IsRunning();
}

void ElectricSpread::Enlist(MetalDetector& detector) {
    shock->mds.emplace_back(detector);
}

void ElectricSpread::OnCreate() {
    DeactivateAll();
    Enlist(*this);
    shock->end = Tween::After(Owner::Process(), lifetime, DeactivateAll);
}

void ElectricSpread::DeactivateAll() {
    // Copied because Drop empties the shared list before the loop walks it.
    const std::vector<Ref<MetalDetector>> detectors = shock->mds;
    Drop();
    for (MetalDetector* detector : detectors) {
        if (!detector) {
            continue;
        }
        if (auto* block = detector->Get<CastleBlock>(); detector->IsOnCharacter() && block->HP()) {
            // Damage equal to the hit points left: a character with 3 takes 3.
            block->TakeDamage(block->HP()->hp);
        }
        detector->DestroyTrigger();
        detector->RemoveImmediate();
    }
}

void ElectricSpread::Drop() {
    shock->end.Cancel();
    shock->mds.clear();
}

}  // namespace pelto
