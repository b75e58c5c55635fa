#pragma once

#include <string>

#include "platform/services/Preferences.h"

namespace pelto {

/// Keeps the three texts of the player's save in the preferences. Reading a damaged text sets it aside and gives the
/// last good one. Writing commits at once.
class GameStateSaver {
public:
    static constexpr const char* GameState = "gs_";
    static constexpr const char* GameStateLevels = "gs_levels";
    static constexpr const char* GameStateUI = "gs_ui";

    /// All that is saved while one of these lives reaches the disk together, or not at all.
    using Batch = Preferences::Batch;

    GameStateSaver() = delete;

    /// Empty when nothing is saved.
    static std::string GetGameStateJson();
    static std::string GetGameStateLevelsJson();
    static std::string GetGameStateUIJson();

    static void SetGameState(std::string text);
    static void SetGameStateLevels(std::string text);
    static void SetGameStateUI(std::string text);

    /// Empties the three texts, so that the next account is a new player.
    static void DELETE_ALL();
    /// Deletes every preference.
    static void WIPE_ALL();
};

}  // namespace pelto
