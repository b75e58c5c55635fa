#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;
class NumberTweener;

/// The running score of `Engine::opponentPlayback`, as a number and a bar.
class OpponentScoreBar final : public Component {
public:
    Ref<Label> scoreText;
    Ref<Label> usernameText;
    Ref<Image> hpBar;
    Ref<SceneObject> progressBar;
    Ref<SceneObject> fire;
    Ref<SceneObject> boostSpark;
    Ref<SceneObject> boostIcon;

    void Describe(Fields& fields) override;

    void Init();
    void SetUsername(const std::string& name);
    void UpdateScore();
    void SetOnFire(bool f);
    bool IsFilled() const;

    /// The scores at which the bar is empty and full. While they are the same it stays empty.
    int PrevFreeBoostScore() const { return _prevFreeBoostScore; }
    void SetPrevFreeBoostScore(int score) { _prevFreeBoostScore = score; }
    int NextFreeBoostScore() const { return _nextFreeBoostScore; }
    void SetNextFreeBoostScore(int score) { _nextFreeBoostScore = score; }

private:
    void OnScoreTweenUpdate(int score);

    Ref<NumberTweener> _num_tweener;
    int _prevFreeBoostScore = 0;
    int _nextFreeBoostScore = 0;
};

}  // namespace pelto
