/*
 * Fills in the ribbon's name and score and switches its winner mark. A score of zero or less
 * appears as dots, and a ribbon without a score label just skips that step.
 */
#include "battle_ui/hud/PlayerRibbonUI.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Label.h"

namespace pelto {

void PlayerRibbonUI::Describe(Fields& fields) {
    fields("winner", winner);
    fields("who", who);
    fields("nickname", nickname);
    fields("score", score);
    fields("red_sprite", red_sprite);
}

void PlayerRibbonUI::SetInfo(const std::string& player_name, int highscore) {
    nickname->SetText(player_name);
    if (score) {
        score->SetText(Concat("Score: <color=white>", highscore > 0 ? std::to_string(highscore) : "...", "</color>"));
    }
}

void PlayerRibbonUI::ShowWinner(bool f) {
    winner->SetActive(f);
}

}  // namespace pelto
