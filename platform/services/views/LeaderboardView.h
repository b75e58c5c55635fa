#pragma once

#include "platform/services/views/ServiceView.h"

namespace pelto {

class Label;

/// The local leaderboard, on which the player stands alone with their best score.
class LeaderboardView final : public ServiceView {
public:
    static constexpr std::string_view TemplateName = "LeaderboardView";

    Ref<Label> player;
    Ref<Label> score;

    void Describe(Fields& fields) override;

    void Show(const std::string& playerName, int bestScore);
};

}  // namespace pelto
