#pragma once

#include <string>

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace pelto {

/// Changes the scene by way of the loading screen. One instance lives for as long as a change is under way.
class LoadingSceneTransition final : public Component {
public:
    static constexpr const char* LoadingScene = "LoadingScene";

    /// Ignored while another change is under way.
    static void LoadSceneWithTransition(const std::string& scene_name);
    static bool IsUnderWay();

    void Init();
    void LoadScene(const std::string& scene_name);

private:
    Routine LoadYourAsyncScene(std::string scene_name, Action on_complete);
};

}  // namespace pelto
