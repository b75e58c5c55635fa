#pragma once

#include <optional>
#include <string>

#include "platform/scene/Callback.h"

namespace pelto {

/// Mirrors the save to the cloud store, so that progress follows the player between devices. Merging only ever adds:
/// tutorials seen and the better result on each level. Currencies and cards are uploaded but never read back. Nothing
/// is sent or merged while the player has cloud saving switched off.
class CloudManager {
public:
    static constexpr const char* STATE_KEY = "pelto_state";
    static constexpr const char* UI_KEY = "pelto_ui";
    static constexpr const char* LEVELS_KEY = "pelto_levels";

    CloudManager() = delete;

    static void Init();

    /// Asks the store to synchronise. `onComplete` replaces any earlier action, and runs once a synchronisation has
    /// succeeded and been merged, or at once when cloud saving is off.
    static void Synchronize(Action onComplete = {});
    /// Merges what a successful synchronisation has brought.
    static void Synchronized();

    static void SaveState(const std::string& text);
    static void SaveUI();
    static void SaveLevels();
    /// The cloud's record with the local progress added; nothing without a store.
    static std::optional<std::string> GetHigherJsonUI();
    static std::optional<std::string> GetHigherJsonLevels();

    /// These add the cloud's progress to the local records.
    static void SyncUI();
    static void SyncLevels();

    /// Replaces the cloud's progress by the local one, after the player has cleared it.
    static void SyncOverwrite();
};

}  // namespace pelto
