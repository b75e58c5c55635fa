#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/scene/Component.h"

namespace pelto {

/// An empty scene in a freshly reset process. An error in the log fails the test, unless a `Log::Capture` caught it.
class SceneTest : public testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    /// Plays frames for that much real time.
    static void Run(float seconds = Frame);
    /// False when it still does not hold after that much real time.
    static bool RunUntil(const std::function<bool()>& holds, float seconds = 30);
    /// Instantiates a template written in place.
    static SceneObject& Build(std::string_view json, SceneObject* parent = nullptr);
    /// A file of the tests folder, such as "scenes/Stack.json".
    static std::filesystem::path TestFile(std::string_view path);

private:
    int _errorsBefore = Log::ErrorCount();
};

}  // namespace pelto
