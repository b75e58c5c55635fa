/*
 * Resets the runtime around each test, advances it in frames of fixed length, and builds scene
 * objects from JSON, with no window on a screen.
 */
#include "tests/support/SceneTest.h"

#include "app/Game.h"
#include "platform/runtime/Runtime.h"

namespace pelto {

SceneTest::SceneTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Runtime::Reset();
    Game::Configure();
}

SceneTest::~SceneTest() {
    // Resetting before the check lets errors logged during the teardown count too.
    Runtime::Reset();
    EXPECT_EQ(Log::ErrorCount(), _errorsBefore) << "the game logged an error";
}

void SceneTest::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool SceneTest::RunUntil(const std::function<bool()>& holds, float seconds) {
    // 30 seconds make 1800 frames. The condition is tested before each frame and once more after
    // the last one.
    for (int frames = RoundToInt(seconds / Frame); frames > 0 && !holds(); --frames) {
        Runtime::Tick(Frame);
    }
    return holds();
}

SceneObject& SceneTest::Build(std::string_view json, SceneObject* parent) {
    std::string error;
    const std::optional<Json> description = Json::Parse(json, &error);
    EXPECT_TRUE(description) << error;
    return *Scene::Instantiate(Template::FromJson(description.value_or(Json::Object()), "Built"), parent);
}

std::filesystem::path SceneTest::TestFile(std::string_view path) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-files" / path;
}

}  // namespace pelto
