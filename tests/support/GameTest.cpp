/*
 * Gives a test its own temporary folder for saved data, and can restart the game within the
 * process.
 */
#include "tests/support/GameTest.h"

#include "app/Game.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Preferences.h"

namespace pelto {

GameTest::GameTest() {
    std::string folder = (std::filesystem::temp_directory_path() / "pelto-test-XXXXXX").string();
    // Overwrites the six X in place, so the path is final only after this call.
    if (!mkdtemp(folder.data())) {
        Log::Fatal("Cannot make a temporary folder");
    }
    _folder = folder;
    Preferences::Open(_folder / "data", Preferences::Durability::ProcessOnly);
}

GameTest::~GameTest() {
    Runtime::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void GameTest::Restart(const std::string& install) {
    // Copied before the reset and put back after it, so that settings and calendar outlast the
    // restart. Passing "data" as install opens the constructor's folder again.
    const Settings settings = Settings::Current();
    const std::int64_t today = Clock::UtcTicks();
    Runtime::Reset();
    Settings::Current() = settings;
    Clock::UseVirtualCalendar(today);
    Game::Configure();
    Preferences::Open(_folder / install, Preferences::Durability::ProcessOnly);
}

}  // namespace pelto
