/*
 * Answers the block's crush: spawns the effect beside the crushed object, plays a sound, marks the
 * gift box as found on the level, and lets the window's bar show the new count. Level and window
 * are each checked before use, so either may be missing.
 */
#include "battle_ui/hud/GiftBox.h"

#include "battle_ui/GameUIController.h"
#include "battle_ui/hud/GiftBoxBar.h"
#include "battle_ui/hud/PlayWindowUI.h"
#include "core/Engine.h"
#include "core/sound/SoundManager.h"
#include "level/Level.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

void GiftBox::OnCrushed() {
    EffectFactory::Create(crush_effect, Position(), {}, Object().Parent(), true, 0);
    SoundManager::PlayOneShot(SoundManager::LevelSoundList().ui_check_open_gems);
    if (Level* level = Engine::Level()) {
        level->SetGiftBoxFound(true);
    }
    if (const GameUIController* ui = Engine::gameUIController; ui && ui->playWindow) {
        ui->playWindow->gift_box_bar->ShowLastCollected();
    }
}

}  // namespace pelto
