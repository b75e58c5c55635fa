#pragma once

#include <string>

#include "platform/services/Settings.h"

/// The web server on which the level editor keeps its levels.
namespace pelto::LevelServer {

inline constexpr const char* NotSet = "The settings name no level_server";

inline bool IsSet() {
    return !Settings::Current().level_server.empty();
}

/// The address of the game's folder there, with its final slash.
inline std::string Folder() {
    const std::string& base = Settings::Current().level_server;
    return base + (base.ends_with('/') ? "pelto/" : "/pelto/");
}

}  // namespace pelto::LevelServer
