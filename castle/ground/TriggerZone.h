#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace pelto {

/// Marks an element of the battle's interface that answers a tap.
class TriggerZone final : public Component {
public:
    enum class Type { ScoreBar, GoalBar, ScrollLeft, ScrollRight };

    Type type = Type::ScoreBar;

    void Describe(Fields& fields) override;
};

constexpr std::string_view EnumNames(TriggerZone::Type) {
    return "ScoreBar GoalBar ScrollLeft ScrollRight";
}

inline void TriggerZone::Describe(Fields& fields) {
    fields("type", type);
}

}  // namespace pelto
