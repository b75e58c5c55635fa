/*
 * Refreshes the pause menu whenever it is enabled and passes its button taps on to the game
 * controller or the event manager. The castle strip is built on the first enable and only brought
 * up to date on later ones.
 */
#include "battle_ui/pause/PauseMenuPanel.h"

#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle_ui/hud/SublevelProgress.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace pelto {

void PauseMenuPanel::Describe(Fields& fields) {
    fields("sublevelProgress", sublevelProgress);
    fields("leftSpace", leftSpace);
    fields("levelText", levelText);
}

void PauseMenuPanel::DescribeHandlers(Handlers& handlers) {
    handlers("ResumeTapped", [this] { ResumeTapped(); });
    handlers("RestartTapped", [this] { RestartTapped(); });
    handlers("ExitTapped", [this] { ExitTapped(); });
}

void PauseMenuPanel::OnEnable() {
    // Without a level or a sublevel manager there is nothing to show, and the menu keeps its
    // previous contents.
    if (!Engine::Level() || !Engine::sublevelManager) {
        return;
    }
    // Must come before UpdateWithoutTween, which returns early on a strip that has not been built.
    Init();
    const bool severalCastles = Engine::sublevelManager->SublevelCount() > 1;
    leftSpace->Object().SetActive(!severalCastles);
    sublevelProgress->Object().SetActive(severalCastles);
    sublevelProgress->UpdateWithoutTween();
    // Level numbers count from zero, so level 0 reads "Level 1".
    levelText->SetText(Concat("Level ", Engine::Level()->LevelNumber() + 1));
}

void PauseMenuPanel::Init() {
    if (!std::exchange(_initialized, true)) {
        sublevelProgress->Init();
    }
}

void PauseMenuPanel::ResumeTapped() {
    if (Engine::gameController) {
        Engine::gameController->ResumeLogic();
    }
}

void PauseMenuPanel::RestartTapped() {
    if (Engine::gameEventManager) {
        Engine::gameEventManager->OnPauseRestartButtonPressed();
    }
}

void PauseMenuPanel::ExitTapped() {
    if (Engine::gameEventManager) {
        Engine::gameEventManager->OnPauseMenuExitLevelTapped();
    }
}

}  // namespace pelto
