/*
 * Moves a small set of level buttons along a long row of marker positions as the camera travels.
 * Init reads the markers and the levels, creates the plain buttons and one extra for the next
 * level to play, and sets the camera's limits. When the camera has moved, the first visible level
 * is found, everything is hidden and the buttons are refilled from there, so a button stands for a
 * level only until the next refill. The button of the next level to play also gets the arrow, the
 * aura and the trebuchet.
 */
#include "meta/map/levels/LSLevelButtons.h"

#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/info/DataInfoLevelLoot.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateLevel.h"
#include "core/pool/ObjectPool.h"
#include "meta/map/LS.h"
#include "meta/map/camera/LSCamera.h"
#include "meta/map/camera/LSCameraController.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/map/levels/LSLevelButton.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"

namespace pelto {
namespace {

// Lowest marker index from which the camera's right limit is taken, however little has been
// completed.
constexpr int FirstFogIndex = 8;
constexpr int LevelsBeyondFog = 2;
constexpr float ViewMargin = 1.5f;
constexpr float LargeAura = 1.5f;
// World units.
constexpr float LeastMove = 0.01f;
constexpr float FarFromNext = 18;

}  // namespace

void LSLevelButtons::Describe(Fields& fields) {
    fields("ls", ls);
    fields("levelButtonPrefab", levelButtonPrefab);
    fields("visible_level_width", visible_level_width);
    fields("visibleLevelCount", visibleLevelCount);
    fields("current_level_arrow", current_level_arrow);
    fields("level_aura", level_aura);
    fields("trebuchet", trebuchet);
    fields("current_castle_scale", current_castle_scale);
    fields("trebuchet_distance", trebuchet_distance);
    fields("fow_offset", fow_offset);
}

void LSLevelButtons::Init() {
    // Must come before the resize below, which repeats the last marker's position and so needs at
    // least one marker.
    FindMarkers();
    std::ranges::copy_if(Engine::GameInfo().levels.levelList, std::back_inserter(_levels),
                         &DataLevelListItem::includedInBuild);
    levelCount = static_cast<int>(_levels.size());
    // Gives every level a position: with 90 markers and 100 levels, indexes 90 to 99 share the
    // place of marker 89. Markers in excess of the levels are kept, and serve as places for
    // "coming soon" buttons.
    _level_positions.resize(std::max(_level_positions.size(), _levels.size()), _level_positions.back());
    std::generate_n(std::back_inserter(_level_buttons), visibleLevelCount, [this] { return &CreateNewLevelButton(); });
    current_level_button = CreateNewLevelButton();
    // Outlines are switched on once, for this button alone; refilling it later does not touch
    // them.
    for (Outline* outline : current_level_button->Object().FindAll<Outline>(Search::All)) {
        outline->SetEnabled(true);
    }
    Ui::ListingControls().Connect(this, [this](std::vector<Ui::Control>& controls) { ListControls(controls); });
    UpdateFOW();
}

void LSLevelButtons::UpdateFOW() {
    // With 50 levels and 20 as the highest completed index, the limit is marker 22. At 49 the
    // inner minimum gives 47, so the limit stops at 49, the last level. At 0 the result would be
    // 2, and FirstFogIndex raises it to 8.
    const float x =
        GetButtonPosition(
            std::max(FirstFogIndex, std::min(LS::MaxCompleted(), levelCount - 1 - LevelsBeyondFog) + LevelsBeyondFog))
            .x;
    ls->cameraController->MaxX = ls->lsCamera->MaxX = x;
    ls->lsCamera->SetAbsoluteMaxX(x + fow_offset);
}

void LSLevelButtons::UpdateButtons(bool force) {
    const float x = ls->lsCamera->Position().x;
    // The stored position changes only on a rebuild, so slow drift adds up until it reaches
    // LeastMove. Use force when the levels' state has changed but the camera has not moved.
    if (!force && _last_camera_x && std::abs(x - *_last_camera_x) < LeastMove) {
        return;
    }
    _last_camera_x = x;
    int leftmost = 0;
    // Stops at the last level even if none is visible, so leftmost is a valid level index whenever
    // there are levels.
    while (leftmost < levelCount - 1 && !ButtonIsVisible(leftmost)) {
        ++leftmost;
    }
    HideLevelButtons();
    // Bounded by positions and not by levels, so that markers past the last level are filled too,
    // as "coming soon".
    for (int n = leftmost; n < std::min<int>(leftmost + visibleLevelCount, _level_positions.size()); ++n) {
        // The next level to play follows the highest completed one: with 6 completed, n is 7. The
        // larger button then takes that place, and the plain button of the same slot stays hidden.
        const bool current = n - 1 == LS::MaxCompleted();
        LSLevelButton& button = current ? *current_level_button : *_level_buttons[n - leftmost];
        Fill(button, n);
        // Once every level is completed, the place after the last one is "coming soon" and gets no
        // arrow, aura or trebuchet.
        if (current && !button.coming_soon) {
            MarkAsCurrent(button);
        }
    }
    // Positive when the last available level lies to the right. With the camera at 10 and that
    // level at 30 the distance is 20, so the right button shows; within 18 units either way,
    // neither does.
    const float toNext = GetButtonPosition(ls->GetLastAvailableLevelButtonIndex()).x - x;
    ls->scrollToLastRightButton->SetActive(toNext >= FarFromNext);
    ls->scrollToLastLeftButton->SetActive(toNext <= -FarFromNext);
}

void LSLevelButtons::HideLevelButtons() {
    for (SceneObject* object :
         {trebuchet.Get(), current_level_arrow.Get(), level_aura.Get(), &current_level_button->Object()}) {
        object->SetActive(false);
    }
    for (const LSLevelButton* button : _level_buttons) {
        button->Object().SetActive(false);
    }
}

Vec3 LSLevelButtons::GetButtonPosition(int index) const {
    // An index out of range gives the nearest end: -1 the first position, one past the end the
    // last. There must be at least one position.
    return _level_positions[std::clamp<int>(index, 0, _level_positions.size() - 1)];
}

LSLevelButton* LSLevelButtons::GetButton(int index) const {
    const auto shown = Object().FindAll<LSLevelButton>();
    const auto found = std::ranges::find(shown, index, &LSLevelButton::levelNumber);
    return found == shown.end() ? nullptr : *found;
}

const std::string& LSLevelButtons::GetLevelName(int index) const {
    // Throws std::out_of_range for an index without a level, such as that of a "coming soon"
    // button.
    return _levels.at(index).name;
}

bool LSLevelButtons::ButtonIsVisible(int index) const {
    // For a view 20 units wide, half of the widened 30 is 15, and a visible_level_width of 5 makes
    // it 20 units to either side of the camera.
    const float width = ViewMargin * ls->lsCamera->GetViewSizeAtDistance(ls->lsCamera->Position().z).x;
    return index >= 0 &&
           std::abs(GetButtonPosition(index).x - ls->lsCamera->Position().x) < width / 2 + visible_level_width;
}

void LSLevelButtons::FindMarkers() {
    std::vector<SceneObject*> markers = Object().Children();
    std::erase_if(markers, [](const SceneObject* child) { return !child->Name().starts_with("LevelMarker"); });
    // Names compare as text, so "LevelMarker10" sorts before "LevelMarker2"; the numbers need
    // leading zeros to keep the levels in order.
    std::ranges::stable_sort(markers, {}, &SceneObject::Name);
    std::ranges::transform(markers, std::back_inserter(_level_positions), &SceneObject::Position);
}

LSLevelButton& LSLevelButtons::CreateNewLevelButton() {
    LSLevelButton& button = *ObjectPool::Create(levelButtonPrefab, &Object())->Get<LSLevelButton>();
    button.ls = ls;
    button.Object().SetActive(false);
    return button;
}

void LSLevelButtons::Fill(LSLevelButton& button, int number) const {
    // A number past the last level gets a default item, and below a default state, so that nothing
    // of the level shown before stays on the button.
    const DataLevelListItem item = number < levelCount ? _levels[number] : DataLevelListItem();
    const DataStateLevel* saved = Engine::GameState().Levels.GetItem(number);
    const DataInfoLevelLoot* loot = Engine::GameInfo().lootInfo.GetLootInfo(number);
    button.levelNumber = number;
    button.coming_soon = number >= levelCount;
    button.levelState = saved && !button.coming_soon ? *saved : DataStateLevel();
    button.sublevelCount = item.sublevelCount;
    button.score_level = item.score_level;
    button.has_gift_box = item.has_gift_box && !button.levelState.gift_collected;
    button.chest->SetActive(!button.coming_soon && !button.levelState.HasBeenCompleted() && loot &&
                            loot->loot.HasChest());
    // Not clamped, unlike GetButtonPosition: the caller must keep number below the count of
    // positions, as the loop in UpdateButtons does.
    button.Object().SetPosition(_level_positions[number]);
    // Undoes the enlargement from MarkAsCurrent, which has to run after this method for its scale
    // to last.
    button.Object().SetLocalScale(1.0f);
    button.Object().SetActive(true);
    // Comes last because it reads the fields set above and takes the arrow's place from the
    // markers as they now stand.
    button.UpdateView();
}

void LSLevelButtons::MarkAsCurrent(const LSLevelButton& button) const {
    current_level_arrow->SetPosition(button.current_arrow_position);
    level_aura->SetPosition(button.Position());
    level_aura->SetLocalScale(button.sublevelCount == 3 ? LargeAura : 1);
    // At a trebuchet_distance of 2 it stands 2 units back along x and 2 along z from the button.
    trebuchet->SetPosition(button.Position() + Vec3(-1, 0, -1) * trebuchet_distance);
    button.Object().SetLocalScale(current_castle_scale);
    for (SceneObject* object : {trebuchet, current_level_arrow, level_aura}) {
        object->SetActive(true);
    }
}

void LSLevelButtons::ListControls(std::vector<Ui::Control>& controls) const {
    for (const LSLevelButton* button : Object().FindAll<LSLevelButton>()) {
        // Lists only the buttons whose tap would be heard now. The reported point lies one unit
        // above the button's own position.
        if (Object().IsActive() && ls->touchController->AcceptsTapOn(button)) {
            const std::string name = Concat("Level", button->levelNumber + 1);
            controls.push_back(
                {name, "Map/" + name, Vec2(Camera::Main()->WorldToScreen(button->Position() + Axis::Up))});
        }
    }
}

}  // namespace pelto
