/*
 * Keeps the record of tutorials seen, unlocks and settings, and hands it over for saving when it
 * has changed. Changes go straight into the public members, and SetDirty marks them for the next
 * Synchronize, which turns the record into JSON, stores it and then calls the cloud save. The flag
 * table at the top drives both the merge with another device and the skipping of tutorials, so a
 * flag added there takes part in both.
 */
#include "core/data/state/DataStateUI.h"

#include "core/saves/CloudManager.h"
#include "core/saves/GameStateSaver.h"
#include "platform/data/Fields.h"

namespace pelto {
namespace {

using Flag = bool DataStateUI::*;

/// What playing through the tutorials turns on.
constexpr Flag TutorialFlags[] = {
    &DataStateUI::tutorialShownLevel1,      &DataStateUI::tutorialShownLevelScore,
    &DataStateUI::tutorialShownLevelMapTap, &DataStateUI::tutorialShownInfernoChest,
    &DataStateUI::tutorialShownShopUpgrade, &DataStateUI::tutorialShownFreeChestTap,
    &DataStateUI::tutorialShownBoosts,      &DataStateUI::tutorialShownParachuteBomb,
    &DataStateUI::tutorialShownInferno,     &DataStateUI::tutorialShownHook,
    &DataStateUI::tutorialShownRocket,      &DataStateUI::tutorialShownDrill,
    &DataStateUI::tutorialShownIcePotion,   &DataStateUI::tutorialShownBomb,
    &DataStateUI::tutorialShownSuperShot,   &DataStateUI::boostVideoButtonUnlocked,
    &DataStateUI::boostButtonUnlocked,
};

}  // namespace

// The names are strings apart from the members, so renaming a member does not rename its field.
// _data_dirty is left out and so is not part of the record.
void DataStateUI::Describe(Fields& fields) {
    fields("tutorialShownLevel1", tutorialShownLevel1);
    fields("tutorialShownLevelScore", tutorialShownLevelScore);
    fields("tutorialShownLevelMapTap", tutorialShownLevelMapTap);
    fields("tutorialShownInfernoChest", tutorialShownInfernoChest);
    fields("tutorialShownShopUpgrade", tutorialShownShopUpgrade);
    fields("tutorialShownFreeChestTap", tutorialShownFreeChestTap);
    fields("tutorialShownBoosts", tutorialShownBoosts);
    fields("tutorialShownParachuteBomb", tutorialShownParachuteBomb);
    fields("tutorialShownInferno", tutorialShownInferno);
    fields("tutorialShownHook", tutorialShownHook);
    fields("tutorialShownRocket", tutorialShownRocket);
    fields("tutorialShownDrill", tutorialShownDrill);
    fields("tutorialShownIcePotion", tutorialShownIcePotion);
    fields("tutorialShownBomb", tutorialShownBomb);
    fields("tutorialShownSuperShot", tutorialShownSuperShot);
    fields("boostVideoButtonUnlocked", boostVideoButtonUnlocked);
    fields("boostButtonUnlocked", boostButtonUnlocked);
    fields("icloud_off", icloud_off);
    fields("soundOff", soundOff);
    fields("musicOff", musicOff);
    fields("particles_disabled", particles_disabled);
    fields("show_fps", show_fps);
    fields("automatic_quality_disabled", automatic_quality_disabled);
    fields("boosts_chest_given", boosts_chest_given);
    fields("quality_level", quality_level);
    fields("lights_on", lights_on);
    fields("rate_us_shown", rate_us_shown);
    fields("vibrate", vibrate);
    fields("target_fps", target_fps);
    fields("alive_chunk_cap", alive_chunk_cap);
    fields("time_in_app", time_in_app);
    fields("gifts_info_shown", gifts_info_shown);
    fields("free_chest_timestamp", free_chest_timestamp);
}

// A flag set on either side ends up set, and none is ever cleared: true here and false there stays
// true. Nothing here calls SetDirty, so a merge alone gives Synchronize nothing to save.
void DataStateUI::TakeHigher(const DataStateUI& other) {
    for (const Flag flag : TutorialFlags) {
        this->*flag |= other.*flag;
    }
    // Merged apart from the table, so SkipTutorials does not mark this chest as given.
    boosts_chest_given |= other.boosts_chest_given;
}

void DataStateUI::SkipTutorials() {
    for (const Flag flag : TutorialFlags) {
        this->*flag = true;
    }
    SetDirty();
}

std::string DataStateUI::ToJson() const {
    return WriteRecord(*this);
}

void DataStateUI::Synchronize() {
    const GameStateSaver::Batch batch;
    // The mark is cleared before the calls, so a SetDirty made during them survives for the next
    // Synchronize.
    if (std::exchange(_data_dirty, false)) {
        GameStateSaver::SetGameStateUI(ToJson());
        CloudManager::SaveUI();
    }
}

}  // namespace pelto
