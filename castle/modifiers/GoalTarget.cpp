/*
 * Reports a crushed target to the level's goals, if there are any.
 */
#include "castle/modifiers/GoalTarget.h"

#include "battle/goals/LevelGoals.h"
#include "core/Engine.h"

namespace pelto {

void GoalTarget::OnCrushed() {
    if (Engine::levelGoals) {
        Engine::levelGoals->TargetCrushed(*this);
    }
}

}  // namespace pelto
