#pragma once

#include "battle/touch/ITappable3D.h"
#include "core/data/state/DataStateLevel.h"
#include "platform/scene/Component.h"

namespace pelto {

class LS;
class Sprite;
class SpriteRenderer;
class WorldText;

/// A level on the map: a little castle, whole or in ruins, with its number and stars.
class LSLevelButton final : public Component, public ITappable3D {
public:
    Ref<WorldText> title;
    std::vector<Ref<SceneObject>> not_crashed_towers;  ///< For levels of one, two and three castles.
    std::vector<Ref<SceneObject>> crashed_towers;
    std::vector<Ref<SpriteRenderer>> stars;
    std::shared_ptr<Sprite> star_empty_sprite;
    std::shared_ptr<Sprite> star_filled_sprite;
    Ref<SceneObject> stars_transform;
    Ref<SceneObject> stars_up_marker;
    Ref<SceneObject> stars_down_marker;
    Ref<SceneObject> heavy_flag;
    Ref<SceneObject> chest;
    Ref<SceneObject> giftbox;
    Ref<SceneObject> coming_soon_platform;
    float glow_offset = 1;

    // What it shows; `UpdateView` follows a change.
    int levelNumber = 0;
    DataStateLevel levelState;
    int sublevelCount = 1;
    bool score_level = false;
    bool has_gift_box = false;
    bool coming_soon = false;
    Ref<LS> ls;
    Vec3 current_arrow_position;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnTap3D(const Vec3&) override;

    void UpdateView();
    void EnableOutline(bool f);
    /// A button does not pop up: the map lays the buttons out where they stand.
    void PopUp(int) {}

private:
    void UpdateStars();
    void HideTowers();
    void ShowTower(bool crashed);
    SceneObject& GetTower(const std::vector<Ref<SceneObject>>& towers) const;

    Ref<SceneObject> _glow;
};

}  // namespace pelto
