#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;
class SimpleDialog;

/// The title screen. It starts the game's services, and leads a new player into the first level and others to the map.
class WelcomeScreenPanel final : public Component {
public:
    Ref<Label> versionText;
    Ref<SceneObject> level;    ///< The scenery behind the logo.
    Ref<SimpleDialog> dialog;  ///< Offers to leave the game.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnCreate() override { InitLevel(); }
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void InitLevel();
    void StartTapped();
    void QuitGame();
    void CheckQuality();
};

}  // namespace pelto
