#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class PlayOnPanel;
class RetryPanel;
class VictoryPanelUI;

/// Makes the panel that ends a level when it is first needed, and keeps it.
class LevelFinishedPanel final : public Component {
public:
    Ref<VictoryPanelUI> victory_panel;
    Ref<PlayOnPanel> play_on_panel;
    Ref<RetryPanel> retry_panel;

    void ShowVictory();
    void ShowPlayOn();
    void ShowGameOver();
};

}  // namespace pelto
