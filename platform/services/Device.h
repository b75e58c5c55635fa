#pragma once

#include <filesystem>
#include <string_view>

/// What the game can ask of the machine that it runs on.
namespace pelto::Device {

/// True unless the settings say offline.
bool IsNetworkReachable();

/// A desktop has nothing to vibrate.
inline bool SupportsVibration() {
    return false;
}
inline void Vibrate() {}

/// Holds off the screen saver, or leaves it to the system again.
void SetKeepAwake(bool awake);
bool IsKeptAwake();

/// On a desktop this quits.
void MoveToBackground();

/// The user's own folders for a program of that name. They may not exist yet.
std::filesystem::path DataFolder(std::string_view program);
std::filesystem::path ConfigFolder(std::string_view program);

}  // namespace pelto::Device
