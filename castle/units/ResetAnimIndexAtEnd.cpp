/*
 * Listens for the animator leaving a listed state and zeroes the emote parameter, so
 * CharacterAnimationController's choice does not repeat.
 */
#include "castle/units/ResetAnimIndexAtEnd.h"

#include "platform/animation/Animator.h"

namespace pelto {

void ResetAnimIndexAtEnd::OnCreate() {
    auto* animator = Get<Animator>();
    if (!animator) {
        return;
    }
    animator->stateLeft.Connect(*this, [this, animator](std::string_view state) {
        if (std::ranges::find(states, state) != states.end()) {
            animator->SetParameter(Parameter, 0);
        }
    });
}

}  // namespace pelto
