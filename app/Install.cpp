/*
 * Decides whether the game may start: it checks the command line, loads the settings, then opens
 * the save. main calls it before it opens the window and ends with exit code 1 when it returns
 * false.
 */
#include "app/Install.h"

#include "platform/base/Log.h"
#include "platform/render/Window.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

constexpr std::string_view ProgramName = "pelto";

}  // namespace

// With no arguments the default data folder is used. `pelto --data DIR` has three words and is
// accepted; `pelto --data` has two, so it prints the usage line and returns false.
bool Install::Open(std::span<char*> commandLine) {
    // The size is tested first, which keeps the two lookups within the span. The last test refuses
    // an empty folder name.
    const bool namesFolder = commandLine.size() == 3 && commandLine[1] == std::string_view("--data") && *commandLine[2];
    if (commandLine.size() > 1 && !namesFolder) {
        Log::Info("usage: pelto [--data DIR]");
        return false;
    }
    // The settings come from the configuration folder even when --data names another place for the
    // save, so copies of the game run on different saves share one settings.conf. They are loaded
    // before the save is tried, and so also when the start is then refused.
    Settings::Current() = Settings::FromFile(Device::ConfigFolder(ProgramName) / "settings.conf");
    const std::filesystem::path folder = namesFolder ? commandLine[2] : Device::DataFolder(ProgramName);
    if (!Preferences::Open(folder)) {
        // Someone who started it from a desktop reads no standard error.
        const std::string words =
            Concat("Pelto is already running on the save in ", folder.string(), ". Close it, or use --data DIR.");
        // Logged as well as shown, for those who did start it from a terminal.
        Log::Error(words);
        Window::Tell("Pelto is already running", words);
        return false;
    }
    return true;
}

}  // namespace pelto
