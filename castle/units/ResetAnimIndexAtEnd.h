#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

/// Sets the animator's emote number back to 0 whenever it leaves one of the listed states, so that an emote plays once.
class ResetAnimIndexAtEnd final : public Component {
public:
    static constexpr char Parameter[] = "anim_index";

    std::vector<std::string> states;

    void Describe(Fields& fields) override { fields("states", states); }
    void OnCreate() override;
};

}  // namespace pelto
