#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class ImageHighlighter;
class Label;
class Sprite;
struct DataLevelGoal;

/// One goal of a level: its wording, and a medal that is empty or earned.
class GoalRow final : public Component {
public:
    Ref<Label> text;
    Ref<Image> icon;
    std::shared_ptr<Sprite> emptySprite;
    std::shared_ptr<Sprite> completedSprite;
    Ref<ImageHighlighter> medalHighlight;
    Ref<SceneObject> underline;  ///< Marks a required goal.
    Ref<Image> kindIcon;
    std::vector<std::shared_ptr<Sprite>> kindSprites;  ///< In the order of `DataLevelGoal::Type`.

    void Describe(Fields& fields) override;

    void Init();
    void SetGoalInfo(const DataLevelGoal& goal);
    void SetText(std::string wording);
    int GoalId() const { return _goal_id; }
    bool IsCompleted() const;
    void SetCompleted(bool f, bool blink);

    static std::string Wording(const DataLevelGoal& goal);

private:
    int _goal_id = -1;
};

}  // namespace pelto
