#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class PlayerRibbonUI;

/// The result of a match against a recorded opponent. Its owner fills in the ribbons.
class LevelStatsPVPUI final : public Component {
public:
    Ref<PlayerRibbonUI> youRibbon;
    Ref<PlayerRibbonUI> opponentRibbon;
    Ref<SceneObject> draw;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void ShowDraw() { draw->SetActive(true); }
    void ReloadTapped();
    void ContinueTapped() {}
};

}  // namespace pelto
