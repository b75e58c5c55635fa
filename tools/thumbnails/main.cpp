#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "tools/script/ScriptRunner.h"

namespace pelto {
namespace {

/// The battle frames its castle with room to spare for the interface, which a picture does not need.
constexpr float Closer = 0.86f;

void TakePicture(ScriptRunner& runner, const std::string& level, const std::filesystem::path& folder) {
    runner.Execute("level " + level);
    runner.Wait(ScriptRunner::FrameSeconds);
    Engine::SetStoriesDisabled(true);
    runner.WaitUntil([] { return !Engine::levelBuildUpActive; });
    runner.Wait(0.5f);
    for (Canvas* canvas : Scene::FindAll<Canvas>()) {
        canvas->SetEnabled(false);
    }
    Camera::Main()->fieldOfView *= Closer;
    Graphics::SaveScreenshot(folder / (level + ".png"));
}

}  // namespace
}  // namespace pelto

/// Photographs the first castle of every level, for the panel that starts it.
int main(int count, char** words) try {
    using namespace pelto;
    if (count != 2) {
        throw ScriptFailure("usage: pelto-thumbnails FOLDER");
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Log::Capture quiet;
    ScriptRunner runner({.width = 510, .height = 288});
    runner.Execute("skip-tutorials");
    for (const DataLevelListItem& level : std::vector(Engine::GameInfo().levels.levelList)) {
        TakePicture(runner, level.name, words[1]);
    }
    if (!quiet.errors.empty()) {
        throw ScriptFailure(quiet.errors.front());
    }
} catch (const std::exception& failure) {
    pelto::Log::Error(failure.what());
    return 1;
}
