#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;
class NumberTweener;
class SlidingPanel;
class XPStarSpawner;

/// A banner that slides in to show experience filling the player's rank.
class PlayerRankWidget final : public Component {
public:
    Ref<Image> progressBar;
    Ref<Label> rankText;
    Ref<Label> XPText;
    Ref<NumberTweener> xpTweener;
    Ref<SlidingPanel> sliding;
    Ref<XPStarSpawner> starSpawner;

    void Describe(Fields& fields) override;

    static PlayerRankWidget* ShowWithStars(float delay, float show_time, int star_count, const Vec3& stars_position,
                                           bool show_always, PlayerRankWidget* rank_widget, bool dont_spawn_levelup);
    static void HideWidget(PlayerRankWidget* w, bool dont_spawn_levelup);
    static PlayerRankWidget& Create();
    /// A banner of its own, in front and showing.
    static PlayerRankWidget& GetWidget();

    void Init();
    void UpdateInfo();
    void UpdateInfoNoTween();
    /// Shows the rank as it was before the last award, and counts that award in.
    void UpdateInfoNoStars();
    void AddStarXP(float cargo);

private:
    static bool IsAtTop();
    void Appear(int star_count, const Vec3& from);

    int _xp_threshold = 0;
    int _xp = 0;
    int _level = 0;
};

}  // namespace pelto
