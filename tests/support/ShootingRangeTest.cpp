/*
 * Builds a small range without a campaign level: ground, a level with ammunition, one active
 * sublevel and the weapons. The constructor sets the level before it instantiates and initializes
 * the weapons, and takes the trebuchet from them last. After that a test shoots with the
 * trebuchet's two taps, or takes a projectile straight from the object pool.
 */
#include "tests/support/ShootingRangeTest.h"

#include "battle_ui/GameUIController.h"
#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "core/pool/ObjectPool.h"
#include "level/Level.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {

void ShowEffectsAsInABattle() {
    const Json description = *Json::Parse(R"({"components": {"GameUIController": {}}})");
    Engine::gameUIController =
        Scene::Instantiate(Template::FromJson(description, "BattleInterface"))->Get<GameUIController>();
}

ShootingRangeTest::ShootingRangeTest() {
    Physics::SetGravity({0, -18, 0});
    // The box is 2 high and centred at y = -1, so its top is at y = 0.
    Build(R"({"layer": "Ground", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [400, 2, 60]}}})");
    Load({{CardType::Stone, 3}});

    SceneObject& levels = Build(R"({"components": {"SublevelManager": {}},
                                    "children": [{"name": "Level_0", "components": {"Sublevel": {}}}]})");
    Engine::sublevelManager = levels.Get<SublevelManager>();
    Engine::sublevelManager->Initialize();
    _castle = CurrentSublevel()->Object();
    _castle->SetActive(true);

    _weapons = Engine::weaponManager = Scene::Instantiate<WeaponManager>(Template::Named("Weapons"));
    _weapons->Initialize();
    _trebuchet = dynamic_cast<WeaponTrebuchet*>(_weapons->CurrentWeapon());
}

void ShootingRangeTest::Load(std::vector<AmmoSlot> ammo) {
    const auto info = std::make_shared<DataInfoLevel>();
    info->name = "Range";
    info->ammo = std::move(ammo);
    Engine::SetLevel(std::make_shared<Level>(info, Engine::RetrieveLevelState(info->name)));
    // Null during the constructor's own call, which comes before the weapons exist. Later calls
    // refresh the projectile for the new ammunition.
    if (_weapons) {
        _weapons->UpdateProjectile();
    }
}

Projectile* ShootingRangeTest::Shoot(float seconds) {
    RunUntil([this] { return !_trebuchet->IsAiming(); });
    _weapons->Fire();
    // The release time is fixed once, when the lambda is made. It is in game time, while the limit
    // of `RunUntil` is 30 seconds of real time.
    RunUntil([release = Clock::Now() + seconds] { return Clock::Now() >= release; });
    _weapons->Fire();
    return _trebuchet->CurrentProjectile();
}

Projectile& ShootingRangeTest::Throw(CardType type, const Vec3& position, const Vec3& velocity) {
    // Set by hand, because no launcher fires here.
    Engine::shotsBeenMade = true;
    const SceneObject* shot = ObjectPool::Create(Weapon::GetAmmoPrefabByType(type), _weapons->ammo, position, Quat());
    shot->Get<RigidBody>()->SetVelocity(velocity);
    return *shot->Get<Projectile>();
}

CastleBlock& ShootingRangeTest::PlaceBlock(std::string_view material, const Vec3& center, const Vec3& size) {
    SceneObject* object = Scene::Instantiate(Template::Named("Block"), center, Quat(), _castle);
    object->SetLocalScale(size);
    CastleBlock& block = *object->Get<CastleBlock>();
    // "Wood" looks up "WoodInfo". Both the material and the scale are set before `Init` runs.
    block.info = Resources::Named<BlockMaterialInfo>(Concat(material, "Info"));
    block.Init();
    return block;
}

}  // namespace pelto
