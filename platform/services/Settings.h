#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelto {

/// How this install is set up: the lines `key = value` of an optional file. With the defaults nothing leaves the
/// machine.
struct Settings {
    std::string cloud_folder;    ///< Two installs that name the same folder share their progress.
    std::string analytics_file;  ///< Receives the analytics and attribution events, one JSON line each.
    bool offline = false;
    bool development_editor = false;  ///< Reports nothing, and grants the reward of a video without showing it.
    bool developer_options = false;
    bool game_services = true;  ///< Off, signing in fails.
    std::string player_name = "Player";
    float video_seconds = 5;
    int video_cap = 10;  ///< Rewarded videos for each placement in 24 hours.
    std::string ad_network = "local";
    std::string level_server;       ///< The base address of the level editor's server.
    float web_timeout = 15;         ///< Seconds that a request may take.
    std::string recordings_folder;  ///< When there is one, battles are recorded, and those won are written to it.

    // Secrets. They are never logged.
    std::string ads_app_key;
    std::string attribution_dev_key;
    std::string attribution_second_key;

    static Settings& Current();

    /// The defaults when there is no such file. A line that makes no sense is passed over with a warning.
    static Settings FromFile(const std::filesystem::path& file);

    /// False, with nothing changed, for an unknown key or a value of the wrong kind.
    bool Set(std::string_view key, std::string_view value);
};

}  // namespace pelto
