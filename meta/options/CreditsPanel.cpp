/*
 * Runs the credits page, which hides the map's interface and the options panel while it is open.
 * Opening plays a clip and slides the chicken from its hiding place to chicken_pos; closing brings
 * the map back and locks its taps.
 */
#include "meta/options/CreditsPanel.h"

#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "meta/map/LS.h"
#include "meta/options/OptionsPanel.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTween.h"

namespace pelto {
namespace {

constexpr float ChickenDelay = 0.25f;

void ShowMap(bool shown) {
    // Without an open map there is nothing to hide or restore.
    if (LS* map = LS::Instance()) {
        map->ShowUI(shown);
        map->optionsPanel->Object().SetActive(shown);
    }
}

}  // namespace

void CreditsPanel::Describe(Fields& fields) {
    fields("chicken", chicken);
    fields("chicken_pos", chicken_pos);
    fields("chicken_tween_time", chicken_tween_time);
    fields("chicken_clip", chicken_clip);
}

void CreditsPanel::DescribeHandlers(Handlers& handlers) {
    handlers("Close", [this] { Close(); });
}

void CreditsPanel::OnEnable() {
    ShowMap(false);
    SoundManager::PlayOneShot(chicken_clip);
    // Taken at the first opening only. Later openings may find the chicken where its last slide
    // ended, which must not become the new start.
    _hiding_place = _hiding_place.value_or(chicken->AnchoredPosition());
    // A slide left from an earlier opening is stopped before the chicken is put back.
    Tween::CancelAll(chicken->Object());
    chicken->SetAnchoredPosition(*_hiding_place);
    UiTween::Move(*chicken, chicken_pos, chicken_tween_time).SetDelay(ChickenDelay);
}

void CreditsPanel::Close() {
    Object().SetActive(false);
    SoundManager::PlayOneShot(Sounds::click_negative);
    ShowMap(true);
    LS::LockTaps();
}

}  // namespace pelto
