/*
 * Fills the map's start panel for one level and takes it away again after a single choice. Init
 * writes straight into the labels and the picture, so those fields have to be bound first. Both
 * buttons check one shared flag, which Close sets, so whichever is handled first wins and later
 * taps do nothing.
 */
#include "meta/map/LSLevelStartPanel.h"

#include "battle/flow/LevelStartType.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/data/state/DataStateLevel.h"
#include "core/events/Events.h"
#include "core/events/GameEvents.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "level/file/DataInfoLevel.h"
#include "meta/map/LS.h"
#include "meta/map/LSEventManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void LSLevelStartPanel::Describe(Fields& fields) {
    fields("levelTitle", levelTitle);
    fields("levelNumber", levelNumber);
    fields("levelThumbnail", levelThumbnail);
}

void LSLevelStartPanel::DescribeHandlers(Handlers& handlers) {
    handlers("StartButtonHandler", [this] { StartButtonHandler(); });
    handlers("CloseButtonHandler", [this] { CloseButtonHandler(); });
}

void LSLevelStartPanel::Init(const std::string& level_name) {
    const auto info = Engine::GameInfo().levels.GetItem(level_name);
    // A level missing from the game info shows its raw name as the title.
    levelTitle->SetText(info ? info->title : level_name);
    levelNumber->SetText(Engine::RetrieveLevelState(level_name).ReadableLevelNumber());
    levelThumbnail->sprite = ResourceFactory::GetLevelThumbnail(level_name);
}

void LSLevelStartPanel::StartButtonHandler() {
    if (!_closed) {
        GameEvents::Dispatch<Events::StartGame>(LevelStartType::Start);
        Close();
    }
}

void LSLevelStartPanel::CloseButtonHandler() {
    if (!_closed) {
        // Only this way out reports to the event manager; starting a game dispatches StartGame
        // instead.
        Close();
        LS::Instance()->eventManager->LevelStartClosed();
    }
}

void LSLevelStartPanel::Close() {
    _closed = true;
    ObjectPool::Destroy(&Object());
}

}  // namespace pelto
