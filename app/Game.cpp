/*
 * Sets the game up in two stages: Configure hands the platform its layer names, collision matrix
 * and component types, and Start then asks for the first scene. main runs them in that order, so
 * the component names are registered before a scene is requested.
 */
#include "app/Game.h"

#include "app/components/Components.h"
#include "core/CollisionMatrix.h"
#include "core/Consts.h"

namespace pelto {
namespace {

// Must match the name by which the scene loader knows the opening scene.
constexpr std::string_view FirstScene = "WelcomeScreen";

}  // namespace

void Game::Configure() {
    Layers::Define(Consts::LayerNames);
    // Comes after the layers have been named.
    CollisionMatrix::ApplyPackaged();
    RegisterPlatformComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterCoreComponents();
    RegisterLevelComponents();
    RegisterCastleComponents();
    RegisterJointAndGroundComponents();
    RegisterWeaponsComponents();
    RegisterBattleComponents();
    RegisterBattleUiComponents();
    RegisterMetaComponents();
}

void Game::Start() {
    // A string_view does not turn into a std::string implicitly, hence the explicit copy.
    Scene::Load(std::string(FirstScene));
}

}  // namespace pelto
