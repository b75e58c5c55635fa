#pragma once

#include "platform/services/PlayerServices.h"
#include "platform/services/views/ServiceView.h"

namespace pelto {

class Image;
class Label;

/// One achievement in the list.
class AchievementRow final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Image> fill;
    Ref<Label> count;
    Ref<SceneObject> completedMark;

    void Describe(Fields& fields) override;

    void Show(const PlayerServices::Achievement& achievement);
};

/// The list of achievements, with the player's progress on each.
class AchievementsView final : public ServiceView {
public:
    static constexpr std::string_view TemplateName = "AchievementsView";

    Template row;
    Ref<SceneObject> list;
    Ref<Label> summary;

    void Describe(Fields& fields) override;

    void Show(const std::vector<PlayerServices::Achievement>& achievements);
};

}  // namespace pelto
