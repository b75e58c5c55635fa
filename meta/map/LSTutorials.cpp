/*
 * Creates tutorial overlays from named templates, keeps the hand over the next level's button and
 * blocks the map while a tutorial demands it. CheckTutorials chooses between the blocking first
 * lesson and a short hint, and both are built by ShowMapTapTutorial on top of CreateTutorial. The
 * queries go by `activeTutorial`, while `tutorial` holds the overlay and `tutorial_hand` can stay
 * set after both are cleared. `ls` has to be set before a hand is placed or touches are blocked.
 * HideTutorials removes only the overlay; Release also lifts the block.
 */
#include "meta/map/LSTutorials.h"

#include "battle/touch/TouchController.h"
#include "battle_ui/tutorials/SimpleTutorial.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/pool/ObjectPool.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"
#include "core/utils/ObjectExtensions.h"
#include "meta/map/LS.h"
#include "meta/map/LSTooltips.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/map/levels/LSLevelButton.h"
#include "meta/map/levels/LSLevelButtons.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace pelto {
namespace {

constexpr char LevelTap[] = "LevelTapTutorial";
constexpr int LastHintedLevel = 10;
constexpr float HintSeconds = 2;
constexpr float FingerDelay = 0.2f;  ///< Seconds.
constexpr Vec3 HandOffset{0.6f, -0.72f, 0};

}  // namespace

void LSTutorials::Describe(Fields& fields) {
    fields("ls", ls);
}

void LSTutorials::OnLateUpdate() {
    if (tutorial_hand) {
        // The gift boxes' notice can come up with the map, and the hint would seem to point at its button.
        const SceneObject* gifts_notice = ls->lsTooltips->gifts_info_big;
        tutorial_hand->SetActive(!gifts_notice || !gifts_notice->IsActive());
        // The goal is the level after the last completed one. Placing the hand every frame keeps
        // it on the button while the camera moves.
        Canvas::PlaceOver(*tutorial_hand, *Camera::Main(),
                          ls->levelButtons->GetButtonPosition(LS::MaxCompleted() + 1) + HandOffset);
    }
}

void LSTutorials::Init() {
    ls = LS::Instance();
}

bool LSTutorials::HasTutorial() {
    return LS::MaxCompleted() == 0 && !Engine::GameState().ui.tutorialShownLevelMapTap;
}

void LSTutorials::CheckTutorials() {
    if (HasTutorial()) {
        AnalyticsManager::TutorialStart(LevelTap);
        ShowMapTapTutorial(true);
        tutorial->FindObject("Panel", Search::All)->SetActive(true);
        LSLevelButton& button = *ls->levelButtons->current_level_button;
        button.EnableOutline(false);
        GameObjectExtensions::SetLayer(button.Object(), Consts::ParticleLayerId);
    } else if (LS::MaxCompleted() <= LastHintedLevel && !IsAnyTutorialActive()) {
        PointAtNextLevel();
    }
}

void LSTutorials::PointAtNextLevel() {
    ShowMapTapTutorial(false);
    // Letting go of the reference leaves the overlay to its own timer. With the name cleared as
    // well, no tutorial counts as active, so taps are handled as usual.
    std::exchange(tutorial, nullptr)->DestroyAfter(HintSeconds);
    activeTutorial.clear();
}

void LSTutorials::ShowMapTapTutorial(bool block_touches) {
    CreateTutorial(LevelTap, true, "", block_touches, nullptr);
    if (!tutorial) {
        return;
    }
    tutorial_hand = tutorial->FindObject("Hand");
    // The finger comes a moment after the hint, once the map has settled under it.
    if (auto* animator = tutorial->Find<TweenImageAnimator>(Search::All)) {
        // Held as a Ref because the overlay may be gone before the delay has run out.
        Ref<SceneObject> finger = &animator->Object();
        finger->SetActive(false);
        CallAfter("ShowFinger", FingerDelay, [finger] {
            if (finger) {
                finger->SetActive(true);
            }
        });
    }
}

void LSTutorials::ShowFreeChestTap2Tutorial(SceneObject& parent) {
    CreateTutorial("FreeChestTap2Tutorial", true, "Tap Unlock to speed it up!", true, &parent);
}

// A null parent means the work canvas. If no object can be made, `activeTutorial` and the touch
// block stay as they were. A template used with `play_hand` must hold a TweenImageAnimator, and
// one used with `text` a SimpleTutorial on its root.
void LSTutorials::CreateTutorial(const std::string& tut_name, bool play_hand, const std::string& text,
                                 bool block_touches, SceneObject* parent) {
    tutorial =
        ObjectPool::CreateLocal(ResourceFactory::GetPrefab(tut_name), parent ? parent : Engine::workCanvas.Get());
    if (!tutorial) {
        return;
    }
    activeTutorial = tut_name;
    if (block_touches) {
        BlockTouches(true);
    }
    if (play_hand) {
        tutorial->Find<TweenImageAnimator>()->Play();
    }
    if (!text.empty()) {
        tutorial->Get<SimpleTutorial>()->SetText(text);
    }
}

void LSTutorials::HideTutorials() {
    if (tutorial) {
        std::exchange(tutorial, nullptr)->Destroy();
        activeTutorial.clear();
    }
}

void LSTutorials::RemoveTutorialHand() {
    HideTutorials();
    // After PointAtNextLevel `tutorial` is already null, so HideTutorials does nothing and the
    // hand has to be removed through its own reference.
    if (tutorial_hand) {
        tutorial_hand->Destroy();
    }
}

void LSTutorials::Release() {
    HideTutorials();
    BlockTouches(false);
}

// The flag must belong to the `ui` state, the only part marked dirty and synchronized here.
void LSTutorials::Complete(bool& shown_flag) {
    Release();
    shown_flag = true;
    Engine::GameState().ui.SetDirty();
    Engine::GameState().ui.Synchronize();
}

bool LSTutorials::IsAnyTutorialActive() const {
    return !activeTutorial.empty();
}

bool LSTutorials::IsLevelTapTutorialActive() const {
    return activeTutorial == LevelTap;
}

bool LSTutorials::IsShopUpgradeTutorialActive() const {
    return activeTutorial == "ShopUpgradeTutorial";
}

bool LSTutorials::IsFreeChestTutorialActive() const {
    return activeTutorial == "FreeChestTapTutorial";
}

bool LSTutorials::IsFreeChestTap2TutorialActive() const {
    return activeTutorial == "FreeChestTap2Tutorial";
}

void LSTutorials::BlockTouches(bool blocked) {
    ls->touchController->SetDisabled(blocked);
    ls->touchController->OverlayVisible = blocked;
}

}  // namespace pelto
