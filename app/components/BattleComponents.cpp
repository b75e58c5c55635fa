/*
 * Registers the component types of a battle's cameras, flow, goals, touch input and opponent
 * playback, so that templates can name them. Game::Configure calls it after the weapons and before
 * the battle's interface.
 */
#include "app/components/Components.h"
#include "battle/camera/BattleCameraScaler.h"
#include "battle/camera/CameraAdjuster.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraShaker.h"
#include "battle/flow/GameController.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/LevelResultLogic.h"
#include "battle/flow/REController.h"
#include "battle/goals/LevelGoals.h"
#include "battle/recordings/OpponentPlayback.h"
#include "battle/touch/FingerTap.h"
#include "battle/touch/TouchController.h"

namespace pelto {

void RegisterBattleComponents() {
    PELTO_COMPONENT(BattleCameraScaler);
    PELTO_COMPONENT(CameraAdjuster);
    // CameraController::Init looks for CastleCamera and ProjectilePathDrawer on its own object and
    // uses the first at once, so a template that carries this component needs CastleCamera beside
    // it.
    PELTO_COMPONENT(CameraController);
    PELTO_COMPONENT(CameraShaker);
    // Has no include under its own name; its declaration arrives through one of the headers above.
    PELTO_COMPONENT(CastleCamera);
    PELTO_COMPONENT(GameController);
    PELTO_COMPONENT(GameEventManager);
    PELTO_COMPONENT(LevelResultLogic);
    PELTO_COMPONENT(REController);
    PELTO_COMPONENT(LevelGoals);
    PELTO_COMPONENT(TouchController);
    PELTO_COMPONENT(FingerTap);
    PELTO_COMPONENT(OpponentPlayback);
}

}  // namespace pelto
