#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;
class SublevelProgress;
class UiRect;

/// The pause menu: it names the level, shows how far the siege has come, and offers to resume, restart or leave.
class PauseMenuPanel final : public Component {
public:
    Ref<SublevelProgress> sublevelProgress;
    Ref<UiRect> leftSpace;  ///< Holds the picture that stands in for the strip in a level of one castle.
    Ref<Label> levelText;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;

    void Init();
    void ResumeTapped();
    void RestartTapped();
    void ExitTapped();

private:
    bool _initialized = false;
};

}  // namespace pelto
