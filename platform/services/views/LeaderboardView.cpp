/*
 * Puts the player's name and their best score, with its digits grouped, into two labels.
 */
#include "platform/services/views/LeaderboardView.h"

#include "platform/ui/Label.h"

namespace pelto {

void LeaderboardView::Describe(Fields& fields) {
    fields("player", player);
    fields("score", score);
}

void LeaderboardView::Show(const std::string& playerName, int bestScore) {
    player->SetText(playerName);
    score->SetText(GroupDigits(bestScore));
}

}  // namespace pelto
