/*
 * Opens one of three end-of-level panels, each created from its prefab on first use, kept in a
 * member and reported as a screen visit.
 */
#include "battle_ui/results/LevelFinishedPanel.h"

#include "battle_ui/results/PlayOnPanel.h"
#include "battle_ui/results/RetryPanel.h"
#include "battle_ui/results/VictoryPanelUI.h"
#include "core/Engine.h"
#include "core/reporting/AnalyticsManager.h"
#include "core/resources/ResourceFactory.h"

namespace pelto {
namespace {

// Takes the member by reference so that a newly made panel is stored there and found by the next
// call. The visit is reported on every call, not just when the panel is created.
template <class Panel>
Panel& Visit(Ref<Panel>& panel, const char* name, SceneObject* parent, const char* screen) {
    if (!panel) {
        panel = Scene::Instantiate<Panel>(ResourceFactory::GetPrefab(name), parent);
    }
    AnalyticsManager::ReportScreenVisit(AnalyticsManager::level, screen);
    return *panel;
}

}  // namespace

void LevelFinishedPanel::ShowVictory() {
    Visit(victory_panel, "VictoryPanel", Engine::CanvasOverlayExpand(), AnalyticsManager::victory_panel).Show();
}

void LevelFinishedPanel::ShowPlayOn() {
    Visit(play_on_panel, "PlayOnPanel", Engine::CanvasOverlayScale(), AnalyticsManager::play_on).Show();
}

void LevelFinishedPanel::ShowGameOver() {
    Visit(retry_panel, "RetryPanel", Engine::CanvasOverlayScale(), AnalyticsManager::retry_panel)
        .Object()
        .SetActive(true);
}

}  // namespace pelto
