/*
 * Holds several named budgets, each with its own window of frames. Callers fetch one by name and
 * spend from it, while the frame update moves the windows on.
 */
#include "core/budgets/PurifierList.h"

#include <algorithm>

#include "core/Engine.h"
#include "platform/scene/Scene.h"

namespace pelto {

void PurifierList::PurifierData::Describe(Fields& fields) {
    fields("name", name);
    fields("max_count", max_count);
    fields("frame_count", frame_count);
}

bool PurifierList::PurifierData::Available() {
    if (Engine::levelBuildUpActive) {
        return true;
    }
    if (current_count >= max_count) {
        return false;
    }
    ++current_count;
    return true;
}

bool PurifierList::PurifierData::CanFit(int n) {
    if (Engine::levelBuildUpActive) {
        return true;
    }
    if (current_count + n >= max_count) {
        return false;
    }
    current_count += n;
    return true;
}

void PurifierList::PurifierData::NextFrame() {
    // With a `frame_count` of 3, the third call empties the budget's count and starts a new
    // window.
    if (++current_frame >= frame_count) {
        current_count = 0;
        current_frame = 0;
    }
}

void PurifierList::OnUpdate() {
    RestartInNewScene();
    for (PurifierData& purifier : purifiers) {
        purifier.NextFrame();
    }
}

PurifierList::PurifierData* PurifierList::GetByName(std::string_view name) {
    // Checked here too, since a lookup may come before the new scene's first update.
    RestartInNewScene();
    const auto found = std::ranges::find(purifiers, name, &PurifierData::name);
    // Points at the list's own entry, so all who ask for a name share one count.
    return found == purifiers.end() ? nullptr : &*found;
}

void PurifierList::RestartInNewScene() {
    if (std::exchange(_sceneLoads, Scene::Loads()) != Scene::Loads()) {
        std::ranges::for_each(purifiers, &PurifierData::Restart);
    }
}

}  // namespace pelto
