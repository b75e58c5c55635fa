#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class CreditsPanel;
class GraphicsPanel;
class LS;
class Label;
class OnOffButton;
class SimpleDialog;

/// The player's settings, and what can be done with their account. Every change is saved at once.
class OptionsPanel final : public Component {
public:
    Ref<LS> ls;
    Ref<CreditsPanel> credits_panel;
    Ref<GraphicsPanel> graphics_panel;
    Ref<SceneObject> developer_options;
    Ref<Label> server_button_1;  ///< Its text names a level file on the editor's server.
    Ref<Label> server_button_2;
    Ref<OnOffButton> vibrate_button;
    Ref<OnOffButton> icloud_button;
    Ref<SimpleDialog> yes_no_dialog;
    Ref<Label> icloud_text;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;

    void Show();
    void Hide();
    void SetOnClose(Action action) { _on_close = std::move(action); }
    void UpdateButtons();
    void UpdateICloudButton();
    void UpdateServerButtons();

    void OptionsTapped();
    void CloseTapped();
    void VibrateTapped();
    void ICloudTapped();
    void GraphicsTapped();
    void StatsTapped();
    void CreditsTapped();
    void LeaderboardTapped();
    void AchievementsTapped();
    void ClearProgressTapped();
    void ServerSwitchTapped();
    void ServerSwitchTapped1();
    void WIPE_ALL_Tapped();

private:
    void SwitchCloud();
    void SwitchServerFile(const std::string& name);
    Action ReportSignInFailure() const;

    Action _on_close;
};

}  // namespace pelto
