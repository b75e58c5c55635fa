/*
 * Picks the tutorial for the level that is starting and puts it on the work canvas. The conditions
 * are tried in a fixed order, first level, score, boost and weapon, and the first that holds wins,
 * so at most one tutorial starts. `IsTutorialActive` reads flags of the tutorial classes and is
 * what keeps `OnApplicationPause` from opening the menu over them.
 */
#include "battle/flow/GameController.h"
#include "battle_ui/tutorials/Level1TutorialController.h"
#include "battle_ui/tutorials/LevelBoostTutorialController.h"
#include "battle_ui/tutorials/LevelScoreTutorialController.h"
#include "battle_ui/tutorials/LevelTutorialController.h"
#include "battle_ui/tutorials/TutorialHelper.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "platform/scene/Scene.h"

namespace pelto {
namespace {

// `Tutorial` supplies its own template name and `State` type. The opening state is set right after
// the instance is made, before the start is reported.
template <class Tutorial>
void Start(typename Tutorial::State state) {
    const Template prefab = ResourceFactory::GetPrefab(Tutorial::TemplateName);
    Scene::Instantiate<Tutorial>(prefab, Engine::workCanvas)->SetState(state);
    AnalyticsManager::TutorialStart(Tutorial::TemplateName);
}

// The level's name doubles as the template's name. If nothing can be instantiated, an error is
// logged and the battle goes on without a lesson.
void StartWeaponTutorial(const std::string& name) {
    if (auto* lesson =
            Scene::Instantiate<LevelTutorialController>(ResourceFactory::GetPrefab(name), Engine::workCanvas)) {
        lesson->Show();
    } else {
        Log::Error("There is no tutorial template ", name);
    }
}

}  // namespace

bool GameController::IsTutorialActive() {
    return Level1TutorialController::Active || LevelTutorialController::Active || LevelBoostTutorialController::Active;
}

void GameController::CheckTutorials(bool level_start_visible) {
    if (Engine::PVPMode()) {
        return;
    }
    const std::string& name = Engine::Level()->Info().name;
    // Levels count from 0. Once this tutorial has been shown, the first level falls through to the
    // other checks.
    if (Engine::Level()->LevelNumber() == 0 && !Engine::GameState().ui.tutorialShownLevel1) {
        Start<Level1TutorialController>(Level1TutorialController::State::Level1_1_WaitingForDialogEnd);
    } else if (TutorialHelper::IsScoreTutorialDue(name)) {
        Start<LevelScoreTutorialController>(LevelScoreTutorialController::State::LevelStartTap);
    } else if (TutorialHelper::IsBoostTutorialDue(name)) {
        using enum LevelBoostTutorialController::State;
        // With the level start on screen the tutorial waits for a tap there, otherwise for the
        // camera to be in position.
        Start<LevelBoostTutorialController>(level_start_visible ? LevelStartTap : WaitingForCameraPosition);
    } else if (TutorialHelper::IsWeaponTutorialDue(name)) {
        StartWeaponTutorial(name);
    }
}

}  // namespace pelto
