/*
 * Follows the score of the opponent's playback. `UpdateScore` sends the number tweener towards it,
 * and the tweener's updates come back through `OnScoreTweenUpdate`, which sets the bar between its
 * two bounds. Until `Init` has found the tweener, `UpdateScore` does nothing.
 */
#include "battle_ui/duel/OpponentScoreBar.h"

#include "battle/recordings/OpponentPlayback.h"
#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"
#include "core/tweens/NumberTweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

int OpponentScore() {
    return Engine::opponentPlayback ? Engine::opponentPlayback->Score() : 0;
}

}  // namespace

void OpponentScoreBar::Describe(Fields& fields) {
    fields("scoreText", scoreText);
    fields("usernameText", usernameText);
    fields("hpBar", hpBar);
    fields("progressBar", progressBar);
    fields("fire", fire);
    fields("boostSpark", boostSpark);
    fields("boostIcon", boostIcon);
}

void OpponentScoreBar::Init() {
    scoreText->SetText("0");
    _num_tweener = scoreText->Object().Find<NumberTweener>(Search::All);
    _num_tweener->SetOnUpdate({this, [this](int score) { OnScoreTweenUpdate(score); }});
    OnScoreTweenUpdate(0);
}

void OpponentScoreBar::SetUsername(const std::string& name) {
    usernameText->Object().SetActive(true);
    usernameText->SetText(name);
}

void OpponentScoreBar::UpdateScore() {
    if (_num_tweener) {
        _num_tweener->TweenTo(static_cast<float>(OpponentScore()));
    }
}

void OpponentScoreBar::SetOnFire(bool f) {
    boostSpark->SetActive(f);
    boostIcon->SetActive(f);
    // In cinema view the flames stay hidden, while the spark and the icon still show.
    fire->SetActive(f && Engine::gameUIController && !Engine::gameUIController->playWindow->InCinemaView());
    if (!f) {
        // Setting new bounds does not redraw the bar, so it is worked out again here.
        OnScoreTweenUpdate(OpponentScore());
    }
}

bool OpponentScoreBar::IsFilled() const {
    return hpBar->fillAmount >= 1;
}

void OpponentScoreBar::OnScoreTweenUpdate(int score) {
    const auto empty = static_cast<float>(_prevFreeBoostScore);
    const float range = static_cast<float>(_nextFreeBoostScore) - empty;
    // With bounds of 1000 and 3000, a score of 1500 fills a quarter. Equal bounds would divide by
    // zero, and a score past the upper bound gives more than 1.
    hpBar->fillAmount = range == 0 ? 0 : (static_cast<float>(score) - empty) / range;
}

}  // namespace pelto
