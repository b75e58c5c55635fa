#pragma once

#include "battle/goals/LevelGoals.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace pelto {

class Image;
class ImageHighlighter;
class Label;

/// Shows the progress of one goal as a number and a bar, and blinks when that changes.
class GoalBar final : public Component {
public:
    Ref<Label> text;
    Ref<SceneObject> blinkEffect;
    Ref<Image> progressBar;
    Ref<Image> highlighterProgressBar;
    float bar_tween_time = 1;  ///< Seconds.
    Ref<ImageHighlighter> barHighligher;

    void Describe(Fields& fields) override;

    /// The goal must outlive the bar's last update.
    void Init(const LevelGoals::LevelGoal& goal);
    void UpdateView();
    float LastValue() const { return _last_value; }
    void SetLastValue(float value);
    void Blink();
    void ProgressBarUpdate(float fill);

private:
    /// These two return the fill that stands for what they show.
    float ShowGoal();
    float ShowCount(int count, float target);

    const LevelGoals::LevelGoal* _goal = nullptr;
    float _last_value = 0;
    TweenHandle _bar_tween_id;
};

}  // namespace pelto
