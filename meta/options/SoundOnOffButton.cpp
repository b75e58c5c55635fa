/*
 * Flips one of two saved switches, sound or music, and brings the icon, the background track and a
 * short message in line with it. The music field picks the switch for both the press and the
 * reading in IsOn. A press has to save the flip first, since the icon and the message are read
 * back from the saved state.
 */
#include "meta/options/SoundOnOffButton.h"

#include "battle/flow/GameController.h"
#include "battle_ui/widgets/FadingNote.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "core/utils/NumUtils.h"
#include "level/sublevels/SublevelManager.h"
#include "meta/options/Preference.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void SoundOnOffButton::Describe(Fields& fields) {
    fields("icon", icon);
    fields("soundOnSprite", soundOnSprite);
    fields("soundOffSprite", soundOffSprite);
    fields("music", music);
    fields("message_tween_time", message_tween_time);
    fields("message", message);
    fields("message_text", message_text);
}

void SoundOnOffButton::DescribeHandlers(Handlers& handlers) {
    handlers("SoundPressed", [this] { SoundPressed(); });
}

void SoundOnOffButton::UpdateState() {
    SoundManager::UpdateState();
    icon->sprite = IsOn() ? soundOnSprite : soundOffSprite;
}

void SoundOnOffButton::SoundPressed() {
    // The settings store "off", so a musicOff of false reads as on. The toggle turns it to true,
    // IsOn then gives false, and the message is "Music OFF".
    Preference::Toggle(music ? &DataStateUI::musicOff : &DataStateUI::soundOff);
    UpdateState();
    // Ambiance needs both a gameController and a sublevelManager; with either one unset, the game
    // theme plays.
    Engine::gameController&& Engine::sublevelManager ? SoundManager::PlayAmbiance(false)
                                                     : SoundManager::PlayGameTheme();
    SoundManager::PlayOneShot(Sounds::click_positive);
    ShowMessage(Concat(music ? "Music " : "Sounds ", IsOn() ? "ON" : "OFF"), IsOn());
}

void SoundOnOffButton::ShowMessage(const std::string& text, bool on) {
    message_text->SetText(text);
    message_text->color = on ? *NumUtils::HexToColor("fbda00ff") : Color{1, 0, 0};
    FadingNote::Show(*message, *message_text, message_tween_time, true);
}

bool SoundOnOffButton::IsOn() const {
    return !(music ? Engine::GameState().ui.musicOff : Engine::GameState().ui.soundOff);
}

}  // namespace pelto
