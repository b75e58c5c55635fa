/*
 * Shows the score as a running number and, for a level with a score goal, as a bar. UpdateScore
 * only gives the tweener a new target. The tweener then reports each number it shows, and the bar
 * is filled from that, so text and bar climb together. Init must come before UpdateScore, because
 * it fetches the tweener, and it needs a level.
 */
#include "battle_ui/hud/ScoreBar.h"

#include "core/Engine.h"
#include "core/tweens/NumberTweener.h"
#include "level/Level.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void ScoreBar::Describe(Fields& fields) {
    fields("scoreTitleText", scoreTitleText);
    fields("scoreText", scoreText);
    fields("highscoreText", highscoreText);
    fields("usernameText", usernameText);
    fields("hpBar", hpBar);
    fields("hs", hs);
    fields("progressBar", progressBar);
}

void ScoreBar::Init() {
    const int highscore = Engine::Level()->Highscore();
    scoreText->SetText("0");
    highscoreText->SetText(GroupDigits(highscore));
    // Without an earlier result there is nothing to beat, so the high score display is hidden.
    if (highscore == 0) {
        HideHS();
    }
    UpdateScoreLabel();
    _num_tweener = scoreText->Get<NumberTweener>();
    // The callback must be in place before UpdateScore starts the first tween, or the bar would
    // miss its steps.
    _num_tweener->SetOnUpdate({this, [this](int shown) { OnScoreTweenUpdate(shown); }});
    OnScoreTweenUpdate(0);
    UpdateScore();
}

void ScoreBar::UpdateScoreLabel() {
    if (Engine::double_score) {
        scoreTitleText->SetText("Score <color=#FBCA2E><size=20>x</size>2</color>:");
    }
}

void ScoreBar::UpdateScore() {
    _num_tweener->TweenTo(static_cast<float>(Engine::Level()->Stats().score));
}

void ScoreBar::OnScoreTweenUpdate(int shown) {
    const DataLevelGoal* goal =
        progressBar->IsActiveSelf() && Engine::Level() ? Engine::Level()->GetScoreGoal() : nullptr;
    if (goal) {
        // With 2500 shown of a target of 10000 the fill is 0.25. A target of zero or less counts
        // as reached and fills the bar.
        hpBar->fillAmount = goal->targetValue > 0 ? static_cast<float>(shown) / goal->targetValue : 1;
    }
}

void ScoreBar::SetUsername(const std::string& name) {
    usernameText->Object().SetActive(true);
    usernameText->SetText(name);
}

void ScoreBar::ShowHS() {
    hs->SetActive(!hs->IsActiveSelf());
}

void ScoreBar::HideHS() {
    hs->SetActive(false);
}

bool ScoreBar::IsFilled() const {
    // Follows the number on display, so it turns true only when the running score reaches the
    // target, not when the points are earned.
    return hpBar->fillAmount >= 1;
}

void ScoreBar::SetIsFilled(bool filled) {
    hpBar->fillAmount = filled ? 1 : 0;
}

}  // namespace pelto
