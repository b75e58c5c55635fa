#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;
class NumberTweener;

/// Counts the score up, shows the high score and, on a score level, fills towards the goal.
class ScoreBar final : public Component {
public:
    Ref<Label> scoreTitleText;
    Ref<Label> scoreText;  ///< Carries a `NumberTweener`.
    Ref<Label> highscoreText;
    Ref<Label> usernameText;
    Ref<Image> hpBar;
    Ref<SceneObject> hs;
    Ref<SceneObject> progressBar;  ///< Active only when a score is required to win.

    void Describe(Fields& fields) override;

    void Init();
    void UpdateScoreLabel();
    void UpdateScore();
    void OnScoreTweenUpdate(int shown);
    void SetUsername(const std::string& name);
    /// Toggles the high score.
    void ShowHS();
    void HideHS();
    bool IsFilled() const;
    void SetIsFilled(bool filled);

private:
    Ref<NumberTweener> _num_tweener;
};

}  // namespace pelto
