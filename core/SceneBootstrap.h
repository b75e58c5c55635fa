#pragma once

#include "core/Engine.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Placed in a scene, it initialises the hub if that scene is the first to run.
class SceneBootstrap final : public Component {
public:
    void OnCreate() override {
        if (!Engine::Initialized()) {
            Engine::Initialize();
            RemoveImmediate();
        }
    }
};

}  // namespace pelto
