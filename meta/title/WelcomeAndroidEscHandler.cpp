#include "meta/title/WelcomeAndroidEscHandler.h"

#include "core/services/AdManager.h"
#include "meta/common/SimpleDialog.h"
#include "meta/title/WelcomeScreenPanel.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"

namespace pelto {
namespace {

constexpr float RepeatSeconds = 0.25f;

}  // namespace

void WelcomeAndroidEscHandler::Describe(Fields& fields) {
    fields("welcome", welcome);
}

void WelcomeAndroidEscHandler::OnLateUpdate() {
    if (Input::IsBackHeld() && Clock::RealNow() - _last_escape_tap > RepeatSeconds) {
        _last_escape_tap = Clock::RealNow();
        AndroidEsc();
    }
}

void WelcomeAndroidEscHandler::AndroidEsc() {
    if (!welcome || AdManager::AdActive()) {
        return;
    }
    SimpleDialog& dialog = *welcome->dialog;
    if (dialog.Object().IsActive()) {
        dialog.CloseHandler();
    } else {
        dialog.Object().SetActive(true);
    }
}

}  // namespace pelto
