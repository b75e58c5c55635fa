#pragma once

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataGameState.h"
#include "platform/services/Settings.h"
#include "tests/support/SceneTest.h"

namespace pelto {

/// An empty scene, and a new player whose save goes to a temporary folder.
class GameTest : public SceneTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Quits the game and starts it on the save of that install. The settings and the date stay as they are.
    void Restart(const std::string& install = "data");

    /// Removed after the test. Each install is a folder in it.
    const std::filesystem::path& Folder() const { return _folder; }
    static DataGameState& Player() { return Engine::GameState(); }

private:
    std::filesystem::path _folder;
};

}  // namespace pelto
