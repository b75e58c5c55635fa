/*
 * Opens and closes the options panel, leads to its pages and dialogs, and stores the switches
 * tapped on it. Clearing progress and wiping everything wait for a dialog's confirmation; both
 * then drop the current account and load the map scene again. The panel also works without a map:
 * ls is then null, and hiding the panel calls its close handler and destroys it. Switches are
 * drawn from the saved UI state, so handlers change that state first and redraw afterwards.
 */
#include "meta/options/OptionsPanel.h"

#include "battle/touch/TouchController.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataStateUI.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/saves/CloudManager.h"
#include "core/saves/GameStateSaver.h"
#include "core/services/GameServices.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SimpleDialog.h"
#include "meta/map/LS.h"
#include "meta/map/LSTutorials.h"
#include "meta/map/camera/LSTouchController.h"
#include "meta/options/CreditsPanel.h"
#include "meta/options/GraphicsPanel.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/Preference.h"
#include "meta/options/StatsPanel.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

void Click() {
    SoundManager::PlayOneShot(Sounds::click_positive);
}

/// A new player's flags, with the settings of this one.
DataStateUI SettingsOnly(const DataStateUI& old) {
    DataStateUI kept;
    // Only the flags listed here survive a clearing of progress; a new setting has to be added or
    // it falls back to its default.
    for (bool DataStateUI::*setting :
         {&DataStateUI::soundOff, &DataStateUI::musicOff, &DataStateUI::show_fps, &DataStateUI::vibrate,
          &DataStateUI::icloud_off, &DataStateUI::boosts_chest_given, &DataStateUI::particles_disabled,
          &DataStateUI::automatic_quality_disabled}) {
        kept.*setting = old.*setting;
    }
    kept.quality_level = old.quality_level;
    kept.time_in_app = old.time_in_app;
    // A cap of zero or less counts as not set, and the default stays.
    kept.alive_chunk_cap = old.alive_chunk_cap > 0 ? old.alive_chunk_cap : kept.alive_chunk_cap;
    return kept;
}

void RestartMap() {
    SoundManager::PlayOneShot(Sounds::click_negative);
    Engine::GameState().SetDirty();
    Engine::GameState().Synchronize();
    Engine::SetLastLoadedLevel(-1);
    LoadingSceneTransition::LoadSceneWithTransition("LS");
}

void ClearProgress() {
    // A copy and not a reference, because the saves are deleted and the account dropped before the
    // old values are read below.
    const DataGameState old = Engine::GameState();
    // Held until the function returns, so the deletion, the stored settings and the restart all
    // happen during its lifetime.
    const GameStateSaver::Batch batch;
    GameStateSaver::DELETE_ALL();
    // The settings are stored first, so that the new player is never uploaded against them.
    GameStateSaver::SetGameStateUI(SettingsOnly(old.ui).ToJson());
    Engine::SetCurrentAccount(nullptr);
    // Fetched only after the account has been dropped, so that the values below go into the new
    // state.
    DataGameState& fresh = Engine::GameState();
    // The dialog's "coins" are the gems, which the player may have paid for; the coins start anew with the campaign.
    fresh.gems = old.gems;
    fresh.boosts = old.boosts;
    fresh.stats.last_play_sessions = old.stats.last_play_sessions;
    // The settings go to the saver above and into the live state here. The assignment replaces the
    // whole ui object, so it is marked dirty afterwards.
    fresh.ui = SettingsOnly(old.ui);
    fresh.ui.SetDirty();
    RestartMap();
    // Follows RestartMap, which has by then synchronized the fresh state.
    CloudManager::SyncOverwrite();
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::level_selection, AnalyticsManager::clear_progress);
}

void WipeAll() {
    // Unlike ClearProgress, this carries over no gems, boosts or settings.
    GameStateSaver::WIPE_ALL();
    Engine::SetCurrentAccount(nullptr);
    RestartMap();
}

}  // namespace

void OptionsPanel::Describe(Fields& fields) {
    fields("ls", ls);
    fields("credits_panel", credits_panel);
    fields("graphics_panel", graphics_panel);
    fields("developer_options", developer_options);
    fields("server_button_1", server_button_1);
    fields("server_button_2", server_button_2);
    fields("vibrate_button", vibrate_button);
    fields("icloud_button", icloud_button);
    fields("yes_no_dialog", yes_no_dialog);
    fields("icloud_text", icloud_text);
}

void OptionsPanel::DescribeHandlers(Handlers& handlers) {
    handlers("OptionsTapped", [this] { OptionsTapped(); });
    handlers("CloseTapped", [this] { CloseTapped(); });
    handlers("VibrateTapped", [this] { VibrateTapped(); });
    handlers("ICloudTapped", [this] { ICloudTapped(); });
    handlers("GraphicsTapped", [this] { GraphicsTapped(); });
    handlers("StatsTapped", [this] { StatsTapped(); });
    handlers("CreditsTapped", [this] { CreditsTapped(); });
    handlers("LeaderboardTapped", [this] { LeaderboardTapped(); });
    handlers("AchievementsTapped", [this] { AchievementsTapped(); });
    handlers("ClearProgressTapped", [this] { ClearProgressTapped(); });
    handlers("ServerSwitchTapped", [this] { ServerSwitchTapped(); });
    handlers("ServerSwitchTapped1", [this] { ServerSwitchTapped1(); });
    handlers("WIPE_ALL_Tapped", [this] { WIPE_ALL_Tapped(); });
}

void OptionsPanel::OnEnable() {
    UpdateICloudButton();
    UpdateServerButtons();
}

void OptionsPanel::Show() {
    if (Object().IsActive()) {
        return;
    }
    Object().SetActive(true);
    // On the map, the tutorial's hand is taken away when the panel opens; without a map there is
    // none to remove.
    if (ls) {
        ls->tutorials->RemoveTutorialHand();
    }
    UpdateButtons();
}

void OptionsPanel::Hide() {
    // Without this test, hiding twice without a map would call the close handler and destroy the
    // panel a second time.
    if (!Object().IsActive()) {
        return;
    }
    Object().SetActive(false);
    // On the map the panel is only deactivated, to be shown again. Elsewhere it lives for one
    // showing, and the handler is called before the object goes.
    if (!ls) {
        _on_close();
        Object().Destroy();
    }
}

void OptionsPanel::UpdateButtons() {
    const DataStateUI& ui = Engine::GameState().ui;
    // The button is hidden altogether on a device that cannot vibrate.
    vibrate_button->Object().SetActive(Device::SupportsVibration());
    vibrate_button->SetOn(ui.vibrate);
    developer_options->SetActive(Settings::Current().developer_options);
}

void OptionsPanel::UpdateICloudButton() {
    icloud_text->SetText("Cloud Save");
    // The stored flag means "off", so it is turned round for the switch.
    icloud_button->SetOn(!Engine::GameState().ui.icloud_off);
}

void OptionsPanel::UpdateServerButtons() {
    for (Label* label : {server_button_1, server_button_2}) {
        // A label's text is also the name of its server file. The one in use turns red; with
        // loading from a server switched off, both are white.
        label->color =
            Engine::load_from_server && label->Text() == Engine::server_filename ? Color{1, 0, 0} : Color::White();
    }
}

void OptionsPanel::OptionsTapped() {
    // Needs a map, as ls is used without a test. While a panel or tutorial covers the map, the tap
    // does nothing, not even click.
    if (ls->touchController->OverlayVisible) {
        return;
    }
    Click();
    // The same button closes an open panel. Only an opening is reported as a screen visit.
    if (Object().IsActive()) {
        Hide();
        return;
    }
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::options, AnalyticsManager::level_selection);
    Show();
}

void OptionsPanel::CloseTapped() {
    Hide();
    LS::LockTaps();
    SoundManager::PlayOneShot(Sounds::click_negative);
}

void OptionsPanel::VibrateTapped() {
    Preference::Toggle(&DataStateUI::vibrate);
    UpdateButtons();
}

void OptionsPanel::ICloudTapped() {
    Click();
    // The question follows the present setting, and nothing changes until the player confirms;
    // SwitchCloud then flips the flag.
    yes_no_dialog->Show("PELTO",
                        Engine::GameState().ui.icloud_off ? "Do you want to keep your game progress synchronized?"
                                                          : "Do you want to stop synchronizing your game progress?",
                        "Yes", {this, [this] { SwitchCloud(); }});
}

void OptionsPanel::GraphicsTapped() {
    graphics_panel->Object().SetActive(true);
    Click();
}

void OptionsPanel::StatsTapped() {
    if (ls->touchController->OverlayVisible) {
        return;
    }
    Click();
    ls->medalsPanel->Show();
}

void OptionsPanel::CreditsTapped() {
    credits_panel->Object().SetActive(true);
    Click();
}

void OptionsPanel::LeaderboardTapped() {
    GameServices::ShowMastersLeaderboard(ReportSignInFailure());
    Click();
}

void OptionsPanel::AchievementsTapped() {
    GameServices::ShowAchievements(ReportSignInFailure());
    Click();
}

void OptionsPanel::ClearProgressTapped() {
    // Nothing is erased here: ClearProgress is handed over as the action for the dialog's
    // confirmation.
    yes_no_dialog->Show(
        "Are you sure?",
        "All your game progress will be irrevocably wiped out. Your coins and boosts will not be removed.",
        "Delete All", {this, ClearProgress});
}

void OptionsPanel::ServerSwitchTapped() {
    SwitchServerFile(server_button_1->Text());
}

void OptionsPanel::ServerSwitchTapped1() {
    SwitchServerFile(server_button_2->Text());
}

void OptionsPanel::WIPE_ALL_Tapped() {
    ls->simpleDialog->Show("Are you sure?", "WIPE EVERYTHING?", "Delete All", {this, WipeAll});
}

void OptionsPanel::SwitchCloud() {
    Preference::Toggle(&DataStateUI::icloud_off);
    UpdateICloudButton();
    // Tests the flag after the toggle, so a synchronization starts only when the cloud has just
    // been switched on. The map refreshes itself once that calls back.
    if (!Engine::GameState().ui.icloud_off) {
        CloudManager::Synchronize({ls, [map = ls] { map->UpdateAfterCloudSync(); }});
    }
}

void OptionsPanel::SwitchServerFile(const std::string& name) {
    // Tapping the file in use switches it off. From an empty name, tapping "a" loads from "a",
    // tapping "b" moves to "b", and tapping "b" again stops loading from a server and empties the
    // name. The flag must be set first, because the next line depends on it.
    Engine::load_from_server = Engine::server_filename != name;
    Engine::server_filename = Engine::load_from_server ? name : "";
    Click();
    UpdateServerButtons();
}

Action OptionsPanel::ReportSignInFailure() const {
    // The action keeps its own reference to the map and tests it when it runs, since the panel may
    // have been opened without a map.
    return {this, [map = ls] {
                if (map && map->simpleDialog) {
                    map->simpleDialog->Show("Something went wrong.", "Please check your Google Play connection.",
                                            "Okay");
                }
            }};
}

}  // namespace pelto
