#pragma once

#include <string>

#include "core/data/DataTimestamp.h"

namespace pelto {

/// The tutorials that the player has seen, and their settings. It is saved under a key of its own.
class DataStateUI {
public:
    enum class Language { English = 0, Russian = 1 };

    bool tutorialShownLevel1 = false;
    bool tutorialShownLevelScore = false;
    bool tutorialShownLevelMapTap = false;
    bool tutorialShownInfernoChest = false;
    bool tutorialShownShopUpgrade = false;
    bool tutorialShownFreeChestTap = false;
    bool tutorialShownBoosts = false;
    bool tutorialShownParachuteBomb = false;
    bool tutorialShownInferno = false;
    bool tutorialShownHook = false;
    bool tutorialShownRocket = false;
    bool tutorialShownDrill = false;
    bool tutorialShownIcePotion = false;
    bool tutorialShownBomb = false;
    bool tutorialShownSuperShot = false;
    bool boostVideoButtonUnlocked = false;
    bool boostButtonUnlocked = false;
    bool icloud_off = false;  ///< Cloud saving is switched off.
    bool soundOff = false;
    bool musicOff = false;  ///< Silences the ambiance too.
    bool particles_disabled = false;
    bool show_fps = false;
    bool automatic_quality_disabled = false;
    bool boosts_chest_given = false;
    int quality_level = -1;  ///< 0 (fastest) to 3; -1 until one is chosen.
    bool lights_on = false;
    bool rate_us_shown = false;  ///< Only part of the format.
    bool vibrate = true;
    int target_fps = 60;        ///< 30 or 60.
    int alive_chunk_cap = 300;  ///< The most chunks alive at once.
    float time_in_app = 0;      ///< Seconds spent in battles.
    bool gifts_info_shown = false;
    DataTimestamp free_chest_timestamp;  ///< When the shop's video was last watched.

    void Describe(Fields& fields);

    /// Adds the tutorials seen and things unlocked on another device. Settings stay with their device.
    void TakeHigher(const DataStateUI& other);
    /// Marks every tutorial as seen and unlocks both boost buttons.
    void SkipTutorials();

    std::string ToJson() const;
    void SetDirty() { _data_dirty = true; }
    /// Saves and uploads the record if it is marked as changed.
    void Synchronize();

private:
    bool _data_dirty = false;
};

}  // namespace pelto
