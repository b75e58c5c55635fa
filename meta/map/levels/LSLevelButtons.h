#pragma once

#include "core/data/info/DataLevelListItem.h"
#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace pelto {

class LS;
class LSLevelButton;

/// Lays a few reused level buttons out over whichever of its markers are in view, and sets how far the fog lets the
/// camera go. The markers are its children named "LevelMarker...", in the order of their names as text.
class LSLevelButtons final : public Component {
public:
    Ref<LS> ls;
    Template levelButtonPrefab;
    int levelCount = 0;
    float visible_level_width = 5;  ///< World units beyond the view within which a level still gets a button.
    int visibleLevelCount = 5;
    Ref<SceneObject> current_level_arrow;
    Ref<SceneObject> level_aura;
    Ref<SceneObject> trebuchet;
    float current_castle_scale = 1.5f;
    float trebuchet_distance = 2;
    float fow_offset = 2;                     ///< World units that the camera can be dragged past its right limit.
    Ref<LSLevelButton> current_level_button;  ///< The larger one, for the next level to play.

    void Describe(Fields& fields) override;
    void OnUpdate() override { UpdateButtons(false); }

    void Init();
    void UpdateFOW();
    void UpdateButtons(bool force);
    void HideLevelButtons();

    Vec3 GetButtonPosition(int index) const;
    /// The button that shows that level now, if any.
    LSLevelButton* GetButton(int index) const;
    const std::string& GetLevelName(int index) const;
    bool ButtonIsVisible(int index) const;

private:
    void FindMarkers();
    LSLevelButton& CreateNewLevelButton();
    void Fill(LSLevelButton& button, int number) const;
    void MarkAsCurrent(const LSLevelButton& button) const;
    void ListControls(std::vector<Ui::Control>& controls) const;

    std::vector<Vec3> _level_positions;
    std::vector<DataLevelListItem> _levels;
    std::vector<Ref<LSLevelButton>> _level_buttons;
    std::optional<float> _last_camera_x;
};

}  // namespace pelto
