/*
 * Turns taps on the graphics page into stored preferences and puts them into effect. A handler
 * writes to the saved UI state, passes the change on where needed to the quality manager, the
 * camera or the frame rate display, and ends in Changed, which redraws the switches and clicks.
 * The switches are drawn from the saved state alone, so that state has to be written before the
 * redraw.
 */
#include "meta/options/GraphicsPanel.h"

#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"
#include "core/quality/QualityManager.h"
#include "core/quality/ShowFPSChecker.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "meta/map/LS.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/Preference.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"

namespace pelto {

void GraphicsPanel::Describe(Fields& fields) {
    fields("particles_button", particles_button);
    fields("automatic_button", automatic_button);
    fields("show_fps_button", show_fps_button);
    fields("quality_buttons", quality_buttons);
}

void GraphicsPanel::DescribeHandlers(Handlers& handlers) {
    handlers("FastestTapped", [this] { FastestTapped(); });
    handlers("FastTapped", [this] { FastTapped(); });
    handlers("SimpleTapped", [this] { SimpleTapped(); });
    handlers("GoodTapped", [this] { GoodTapped(); });
    handlers("AutomaticTapped", [this] { AutomaticTapped(); });
    handlers("ParticlesTapped", [this] { ParticlesTapped(); });
    handlers("ShowFPSTapped", [this] { ShowFPSTapped(); });
    handlers("Close", [this] { Close(); });
}

void GraphicsPanel::OnEnable() {
    UpdateButtons();
}

void GraphicsPanel::UpdateButtons() {
    const DataStateUI& ui = Engine::GameState().ui;
    // This flag and the next are stored as "disabled", so they are turned round for display: a
    // stored false shows as on.
    automatic_button->SetOn(!ui.automatic_quality_disabled);
    particles_button->SetOn(!ui.particles_disabled);
    show_fps_button->SetOn(ui.show_fps);
    UpdateQualityButtons();
}

void GraphicsPanel::UpdateQualityButtons() {
    SetQualityButtonsToOff();
    // A negative level means that none has been stored yet. Highest is then saved as the choice,
    // so drawing the page can change the preferences.
    if (Engine::GameState().ui.quality_level < 0) {
        Preference::Set(&DataStateUI::quality_level, Quality::Highest);
    }
    const int level = Engine::GameState().ui.quality_level;
    // A level with no button of its own lights none of them: with four buttons, level 3 lights the
    // last and level 4 nothing.
    if (level < std::ssize(quality_buttons)) {
        quality_buttons[level]->SetOn(true);
    }
}

void GraphicsPanel::SetQualityButtonsToOff() {
    for (OnOffButton* button : quality_buttons) {
        button->SetOn(false);
    }
}

void GraphicsPanel::SetQualityLevel(int level) {
    Preference::Set(&DataStateUI::quality_level, level);
    // Makes the automatic chooser forget its verdict, so that the choice shows at once.
    Quality::SetAutomatic(false);
    QualityManager::SetQualityLevel(level, false);
    // The preference and the quality manager are updated in any case; the map is told only if one
    // is open.
    if (LS::Instance()) {
        LS::UpdateQuality();
    }
    Changed();
}

void GraphicsPanel::GoodTapped() {
    // Only this choice also sets the target frame rate and turns on MSAA; the three lower ones go
    // straight to SetQualityLevel.
    Engine::GameState().ui.target_fps = Consts::DefaultFrameRate;
    Camera::Main()->allowMSAA = true;
    SetQualityLevel(Quality::Highest);
}

void GraphicsPanel::AutomaticTapped() {
    Preference::Toggle(&DataStateUI::automatic_quality_disabled);
    QualityManager::UpdateFramerate();
    Changed();
}

void GraphicsPanel::ParticlesTapped() {
    Preference::Toggle(&DataStateUI::particles_disabled);
    Changed();
}

void GraphicsPanel::ShowFPSTapped() {
    Preference::Toggle(&DataStateUI::show_fps);
    // The scene may have no checker. The preference is stored all the same, and the switch follows
    // it.
    if (auto* checker = Scene::Find<ShowFPSChecker>()) {
        checker->CheckFPS();
    }
    Changed();
}

void GraphicsPanel::Close() {
    Object().SetActive(false);
    SoundManager::PlayOneShot(Sounds::click_negative);
    LS::LockTaps();
}

void GraphicsPanel::Changed() {
    // Redraws all the switches and not just the tapped one, since choosing a quality level turns
    // another button off.
    UpdateButtons();
    SoundManager::PlayOneShot(Sounds::click_positive);
}

}  // namespace pelto
