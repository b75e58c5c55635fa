#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

/// Named budgets that effects, labels and sounds ask before they start, so that a collapsing castle does not start
/// hundreds of them in one frame. While a castle is being built up, every budget grants without counting.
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
    };

    std::vector<PurifierData> purifiers;

    void Describe(Fields& fields) override { fields("purifiers", purifiers); }
    void OnUpdate() override;

    /// The first budget of that name, or null. It lives as long as the component.
    PurifierData* GetByName(std::string_view name);
};

}  // namespace pelto
