#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;
class PlayerRibbonUI;

/// Introduces the two rivals of a match, and puts the opponent's recording in `Engine::PVPRecording`.
class LevelStartPVPUI final : public Component {
public:
    Ref<Label> levelTitle;
    Ref<PlayerRibbonUI> youRibbon;
    Ref<PlayerRibbonUI> opponentRibbon;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    /// Does nothing a second time.
    void Init();
    /// Without a sound recording, the opponent is there but `recording` is null.
    void FetchPVPRecording();

private:
    bool _initialized = false;
};

}  // namespace pelto
