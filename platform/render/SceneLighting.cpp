/*
 * Enabling applies a component's lighting; disabling the newest hands over to the next newest, and
 * disabling an older one changes nothing.
 */
#include "platform/render/SceneLighting.h"

#include "platform/render/Roster.h"

namespace pelto {

void SceneLighting::OnEnable() {
    Roster<SceneLighting>::Join(*this);
    Apply();
}

void SceneLighting::OnDisable() {
    const std::vector<SceneLighting*>& running = Roster<SceneLighting>::All();
    // Asked before `Leave`, which changes the list that `running` refers to.
    const bool wasNewest = running.back() == this;
    Roster<SceneLighting>::Leave(*this);
    if (wasNewest) {
        Lighting::Current() = running.empty() ? Lighting() : running.back()->lighting;
    }
}

}  // namespace pelto
