/*
 * Draws one level of the map from the public fields that its owner fills in, and answers taps on
 * it. UpdateView carries those fields over to the title, towers, flag, gift box and stars; nothing
 * here watches them, so it has to be called after a change. Showing a tower also finds the glow
 * that OnUpdate slides sideways as the button crosses the screen. A tap passes the level number to
 * the event manager or, for a level still to come, opens the rating dialog.
 */
#include "meta/map/levels/LSLevelButton.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSEventManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/services/RatingPrompt.h"

namespace pelto {
namespace {

/// At these places the arrow stands lower.
constexpr int LowArrowLevels[] = {4, 5, 13, 16, 23, 28, 43, 53, 74, 75, 93, 100};
constexpr float ArrowDrop = 2;

}  // namespace

void LSLevelButton::Describe(Fields& fields) {
    fields("title", title);
    fields("not_crashed_towers", not_crashed_towers);
    fields("crashed_towers", crashed_towers);
    fields("stars", stars);
    fields("star_empty_sprite", star_empty_sprite);
    fields("star_filled_sprite", star_filled_sprite);
    fields("stars_transform", stars_transform);
    fields("stars_up_marker", stars_up_marker);
    fields("stars_down_marker", stars_down_marker);
    fields("heavy_flag", heavy_flag);
    fields("chest", chest);
    fields("giftbox", giftbox);
    fields("coming_soon_platform", coming_soon_platform);
    fields("glow_offset", glow_offset);
}

void LSLevelButton::OnUpdate() {
    // Viewport x runs from 0 at the left edge to 1 at the right. Without a glow the value is -1,
    // which fails the test below and so keeps the null reference from being used. At 0.75 with a
    // glow_offset of 1, the glow sits at 0.25.
    const float across = _glow ? Camera::Main()->WorldToViewport(Position()).x : -1;
    if (across >= 0 && across <= 1) {
        _glow->SetLocalPosition({(across - 0.5f) * glow_offset, _glow->LocalPosition().y, _glow->LocalPosition().z});
    }
}

void LSLevelButton::OnTap3D(const Vec3&) {
    if (!coming_soon) {
        ls->eventManager->LevelTapped(levelNumber);
        return;
    }
    ls->simpleDialog->Show("More levels are coming...", "Please rate the game, this makes us work faster!", "Rate Now",
                           {this, RatingPrompt::Show});
}

void LSLevelButton::UpdateView() {
    const bool crashed = levelState.HasBeenCompleted();
    title->SetText(std::to_string(levelNumber + 1));
    coming_soon_platform->SetActive(coming_soon);
    coming_soon ? HideTowers() : ShowTower(crashed);
    heavy_flag->SetActive(crashed && levelState.heavyDestruction);
    giftbox->SetActive(has_gift_box && Engine::GameInfo().settings.xmas);
    UpdateStars();
}

void LSLevelButton::EnableOutline(bool f) {
    // Touches only the intact tower that matches the present sublevelCount, so that count must be
    // set beforehand.
    for (Outline* outline : GetTower(not_crashed_towers).FindAll<Outline>(Search::All)) {
        outline->SetEnabled(f);
    }
}

void LSLevelButton::UpdateStars() {
    const bool completed = levelState.HasBeenCompleted();
    stars_transform->SetActive(completed);
    // An unfinished level of two or more castles uses the upper marker, others the lower one. The
    // listed numbers count from zero: levelNumber 4, titled "5", gets its arrow 2 units below the
    // marker.
    current_arrow_position = (completed || sublevelCount < 2 ? stars_down_marker : stars_up_marker)->Position() -
                             Axis::Up * (std::ranges::count(LowArrowLevels, levelNumber) ? ArrowDrop : 0);
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Stars fill from the front: with two earned, indexes 0 and 1 are filled and the rest are
        // empty.
        stars[i]->sprite = i < levelState.EarnedStars() ? star_filled_sprite : star_empty_sprite;
    }
}

void LSLevelButton::HideTowers() {
    for (const auto* towers : {&not_crashed_towers, &crashed_towers}) {
        for (SceneObject* tower : *towers) {
            tower->SetActive(false);
        }
    }
}

void LSLevelButton::ShowTower(bool crashed) {
    // The button is reused for different levels, so whatever tower it showed before has to go
    // first.
    HideTowers();
    SceneObject& tower = GetTower(crashed ? crashed_towers : not_crashed_towers);
    tower.SetActive(true);
    tower.At("score_platform")->SetActive(score_level);
    tower.At("platform")->SetActive(!score_level);
    _glow = Object().FindObject("Glow");
}

SceneObject& LSLevelButton::GetTower(const std::vector<Ref<SceneObject>>& towers) const {
    // Castle counts start at one and indexes at zero: with three towers, a count of 3 picks index
    // 2, while 0 or 4 falls back to index 0. The list must not be empty.
    return *towers[sublevelCount >= 1 && sublevelCount <= std::ssize(towers) ? sublevelCount - 1 : 0];
}

}  // namespace pelto
