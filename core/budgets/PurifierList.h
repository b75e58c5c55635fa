#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

/// Named budgets that effects, labels and sounds ask before they start, so that a collapsing castle does not start
/// hundreds of them in one frame. While a castle is being built up, every budget grants without counting.
///
/// A list on an object that outlives scene changes starts its windows afresh with each scene. Carried over, they would
/// grant a sound to one blow or another depending on how many frames the scenes before lasted, and what the sounds
/// draw from the dice would change with what was played before.
class PurifierList final : public Component {
public:
    struct PurifierData {
        std::string name;
        int max_count = 1;    ///< Units granted in one window.
        int frame_count = 1;  ///< Frames in a window.
        int current_count = 0;
        int current_frame = 0;

        void Describe(Fields& fields);

        int CurrentCount() const { return current_count; }
        /// Spends one unit if there is one.
        bool Available();
        /// Spends `n` units if that leaves at least one over.
        bool CanFit(int n);
        void NextFrame();
        void Restart() { current_count = current_frame = 0; }
    };

    std::vector<PurifierData> purifiers;

    void Describe(Fields& fields) override { fields("purifiers", purifiers); }
    void OnUpdate() override;

    /// The first budget of that name, or null. It lives as long as the component.
    PurifierData* GetByName(std::string_view name);

private:
    void RestartInNewScene();

    int _sceneLoads = -1;  ///< `Scene::Loads` when the windows last started.
};

}  // namespace pelto
