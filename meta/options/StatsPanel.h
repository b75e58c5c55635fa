#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class NumberTweener;

/// The player's totals, which count up each time that the page opens.
class StatsPanel final : public Component {
public:
    Ref<NumberTweener> three_star_levels_text;
    Ref<NumberTweener> stars_earned_text;
    Ref<NumberTweener> projectiles_sent_text;
    Ref<NumberTweener> castles_text;
    Ref<NumberTweener> defenders_text;
    Ref<NumberTweener> blocks_text;
    Ref<NumberTweener> chests_text;
    Ref<NumberTweener> props_text;
    Ref<NumberTweener> bombs_text;
    Ref<NumberTweener> total_score_text;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;

    void Show();
    void Close();
    /// Counts the label up from 0, in that format when one is given.
    static void InitNumberTweener(NumberTweener& text, int value, const std::string& format);
};

}  // namespace pelto
