/*
 * Brings a boost crate into view: it is created beside a start object, then grows as it flies to
 * the spot that the play window marks, while the screen darkens. Spawn returns as soon as the
 * flight has begun, so the caller holds a crate still on the move, and on_complete tells of its
 * arrival.
 */
#include "weapons/ammo/BoostSpawner.h"

#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "castle/blocks/FragileBoostBox.h"
#include "core/Engine.h"
#include "core/interface/UIUtils.h"
#include "core/utils/ListExtension.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"

namespace pelto {
namespace {

constexpr float DarkenSeconds = 0.5f;

}  // namespace

void BoostSpawner::Describe(Fields& fields) {
    fields("boostBoxPrefab", boostBoxPrefab);
    fields("moveToPositionTime", moveToPositionTime);
    fields("scale_range", scale_range);
}

FragileBoostBox* BoostSpawner::Spawn(const SceneObject& start_position, Action on_complete,
                                     const Template& box_template) {
    const GameUIController* ui = Engine::gameUIController;
    // A template given by the caller takes precedence over the spawner's own.
    const Template& prefab = box_template ? box_template : boostBoxPrefab;
    auto* box = ui ? Scene::Instantiate<FragileBoostBox>(prefab, start_position.Parent()) : nullptr;
    if (!box) {
        // Nothing has been darkened yet, and on_complete is not called, so the caller has to act
        // on the null.
        return nullptr;
    }
    UIUtils::TweenShowUI(*ui->boost_black_screen, true, DarkenSeconds);

    SceneObject& crate = box->Object();
    crate.SetPose(start_position.Position(), {});
    // The range holds the size at the start in x and the size on arrival in y.
    crate.SetLocalScale(scale_range.x);
    // The sublevel decides the boost only if it asks to and lists at least one. The choice is
    // handed over before Init.
    if (const Sublevel* sublevel = CurrentSublevel();
        sublevel && sublevel->override_boost_ammo && !sublevel->allowed_boosts.empty()) {
        box->SetSpawnOverride(ListExtension::GetRandomElement(sublevel->allowed_boosts));
    }
    box->Init(false);

    // The camera may be on the move, so the flight is laid out within the stage that it carries.
    const Vec3 spot = ui->playWindow->boostBoxSpawnPosition->Position();
    Tween::Scale(crate, Vec3(scale_range.y), moveToPositionTime);
    // The spot is a world position, so it is converted to the parent's space. Without a parent the
    // two are the same.
    Tween::MoveLocal(crate, crate.Parent() ? crate.Parent()->ToLocal(spot) : spot, moveToPositionTime)
        .SetEase(Ease::OutQuad)
        .SetRealTime()
        .OnComplete(std::move(on_complete));
    return box;
}

}  // namespace pelto
