/*
 * Creates tutorial objects from templates and tells whether a level still owes the player a
 * lesson. The game settings name the level for each lesson, and a flag in the player's UI state
 * records that it was shown. A lesson is due when the name matches and the flag is not set.
 */
#include "battle_ui/tutorials/TutorialHelper.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/info/DataGameSettings.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"
#include "core/interface/TweenImageAnimator.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "platform/ui/UiRect.h"

namespace pelto {

SceneObject* TutorialHelper::CreateTutorial(SceneObject& parent_obj, std::string_view tutorial_name,
                                            bool center_on_parent) {
    SceneObject* tutorial = ObjectPool::CreateLocal(ResourceFactory::GetPrefab(tutorial_name), &parent_obj);
    if (!tutorial) {
        return nullptr;
    }
    // On a parent 100 units high, centring gives y = -50; without it y is 0. The x offset is 0
    // either way.
    tutorial->Get<UiRect>()->SetAnchoredPosition({0, center_on_parent ? -UiRect::RectOf(&parent_obj).Size().y / 2 : 0});
    // The animation is optional: a template without an animator is still returned.
    if (auto* animator = tutorial->Find<TweenImageAnimator>(Search::All)) {
        animator->Play();
    }
    return tutorial;
}

bool* TutorialHelper::WeaponTutorialFlag(const std::string& level_name) {
    const DataGameSettings& settings = Engine::GameInfo().settings;
    DataStateUI& ui = Engine::GameState().ui;
    // The pairs hold references to the player's own flags, so the pointer returned below outlives
    // this array, and writing through it changes the player's state.
    const std::pair<const std::string&, bool&> lessons[] = {
        {settings.parachute_bomb_tut_level_name, ui.tutorialShownParachuteBomb},
        {settings.hook_tut_level_name, ui.tutorialShownHook},
        {settings.ice_potion_tut_level_name, ui.tutorialShownIcePotion},
        {settings.drill_tut_level_name, ui.tutorialShownDrill},
        {settings.rocket_tut_level_name, ui.tutorialShownRocket},
        {settings.inferno_tut_level_name, ui.tutorialShownInferno},
        {settings.bomb_tut_level_name, ui.tutorialShownBomb}};
    // If two lessons were set to the same level, the earlier entry would win.
    for (const auto& [name, shown] : lessons) {
        if (name == level_name) {
            return &shown;
        }
    }
    return nullptr;
}

bool TutorialHelper::IsWeaponTutorialDue(const std::string& level_name) {
    const bool* shown = WeaponTutorialFlag(level_name);
    // Null means that no such lesson belongs to this level, so nothing is due.
    return shown && !*shown;
}

bool TutorialHelper::IsBoostTutorialDue(const std::string& level_name) {
    return level_name == Engine::GameInfo().settings.boost_tut_level_name &&
           !Engine::GameState().ui.tutorialShownBoosts;
}

bool TutorialHelper::IsScoreTutorialDue(const std::string& level_name) {
    return level_name == Engine::GameInfo().settings.score_level_tut_level_name &&
           !Engine::GameState().ui.tutorialShownLevelScore;
}

}  // namespace pelto
