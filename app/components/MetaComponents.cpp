#include "app/components/Components.h"
#include "meta/common/LoadingSceneTransition.h"
#include "meta/common/SimpleDialog.h"
#include "meta/screens/CameraTweener.h"
#include "meta/screens/ScreenManager.h"
#include "meta/screens/ScreenState.h"
#include "meta/screens/TopUIController.h"
#include "meta/screens/TouchScrollRect.h"
#include "meta/title/WelcomeAndroidEscHandler.h"
#include "meta/title/WelcomeScreenPanel.h"

namespace pelto {

void RegisterMetaComponents() {
    PELTO_COMPONENT(CameraTweener);
    PELTO_COMPONENT(TopUIController);
    PELTO_COMPONENT(ScreenManager);
    PELTO_COMPONENT(ScreenState);
    PELTO_COMPONENT(TouchScrollRect);
    PELTO_COMPONENT(WelcomeAndroidEscHandler);
    PELTO_COMPONENT(WelcomeScreenPanel);
    PELTO_COMPONENT(LoadingSceneTransition);
    PELTO_COMPONENT(SimpleDialog);
}

}  // namespace pelto
