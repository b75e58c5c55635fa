/*
 * Puts one castle of a level into a fresh scene with no battle, and tells which blocks a motor
 * turns. Both entry points swap the scene, have Engine load the level by name or from JSON, and
 * then share Raise, which reads the result from Engine::Level(). That order matters, because the
 * scene swap begins by clearing Engine.
 */
#include "tools/script/CastleStage.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/ground/GroundPlatform.h"
#include "castle/joints/FixedJointActor.h"
#include "castle/joints/JointConnection.h"
#include "core/Engine.h"
#include "level/Level.h"
#include "level/loading/LevelDeserializer.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace pelto {

namespace {

void EnterStage() {
    Engine::Clear();
    Scene::Load("CastleStage");
    // Loading advances only while the runtime ticks, so this loop ticks until the scene is there
    // to be searched.
    while (Scene::IsLoading()) {
        Runtime::Tick(0);
    }
}

// Null unless the joint is a hinge with its motor switched on.
const FixedJointActor* MotorOf(const JointConnection& connection) {
    const auto* actor = dynamic_cast<const FixedJointActor*>(connection.actor.Get());
    return actor && actor->hinge && actor->useMotor ? actor : nullptr;
}

// A hub is the body that a motor turns: the only body of a wall joint, or the second of two joined
// bodies. The first body of such a pair carries the motor and is no hub by that joint.
bool IsHub(const RigidBody* body) {
    return body &&
           std::ranges::any_of(body->Object().GetAll<JointConnection>(), [body](const JointConnection* connection) {
               const FixedJointActor* motor = MotorOf(*connection);
               return motor && (motor->wallJoint || motor->slots.Second() == body);
           });
}

void DressStage(Sublevel& sublevel) {
    Scene::Instantiate(LevelDeserializer::BackgroundTemplate(sublevel.bg));
    if (auto* ground = Scene::Find<GroundPlatform>()) {
        ground->Init();
        ground->AdjustCastleSpot(sublevel.Position());
    }
    Camera::Main()->Object().SetPosition(sublevel.cameraZoomParams.castlePos);
}

Sublevel* Raise(int castle, CastleStage::Rise rise) {
    if (!Engine::Level()) {
        return nullptr;
    }
    SublevelManager& manager = *Scene::Find<SublevelManager>();
    Engine::sublevelManager = manager;
    LevelDeserializer::Shared().LoadLevel(*Engine::Level(), &manager.Object(), {}, true);
    manager.Initialize();
    // The count is known only after Initialize. An index out of range gives null, but by now the
    // old scene is gone.
    if (castle < 0 || castle >= manager.SublevelCount()) {
        return nullptr;
    }
    // The manager moves on one castle at a time. For castle 2, numbers 0 and 1 are switched off on
    // the way.
    while (manager.CurrentSublevelIndex() < castle) {
        manager.CurrentLevel()->Object().SetActive(false);
        manager.IncCurrentLevelIndex();
    }
    Sublevel& sublevel = *manager.CurrentLevel();
    DressStage(sublevel);
    sublevel.Object().SetActive(true);
    sublevel.Initialize(rise == CastleStage::Rise::AtOnce);
    return &sublevel;
}

}  // namespace

// Looks one joint away and no further. A block joined to a hub by the motor's own joint does not
// count, since the hub turns against it.
bool CastleStage::IsDriven(const CastleBlock& block) {
    return IsHub(block.Body()) ||
           std::ranges::any_of(block.Object().GetAll<JointConnection>(), [](const JointConnection* connection) {
               return !MotorOf(*connection) && IsHub(connection->otherBody);
           });
}

Sublevel* CastleStage::Show(const std::string& levelName, int castle, Rise rise) {
    EnterStage();
    Engine::LoadLevel(levelName);
    return Raise(castle, rise);
}

Sublevel* CastleStage::ShowText(const std::string& levelJson, int castle, Rise rise) {
    EnterStage();
    Engine::LoadLevelByJson(levelJson);
    return Raise(castle, rise);
}

}  // namespace pelto
