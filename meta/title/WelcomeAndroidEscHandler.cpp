/*
 * Checks the back key in each late update and lets a press close the save failure notice or, with
 * none showing, open or close the title screen's dialog. A press does nothing during an ad or
 * without a welcome panel.
 */
#include "meta/title/WelcomeAndroidEscHandler.h"

#include "core/interface/BackKey.h"
#include "core/services/AdManager.h"
#include "meta/common/SaveFailureNotice.h"
#include "meta/common/SimpleDialog.h"
#include "meta/title/WelcomeScreenPanel.h"

namespace pelto {

void WelcomeAndroidEscHandler::Describe(Fields& fields) {
    fields("welcome", welcome);
}

void WelcomeAndroidEscHandler::OnLateUpdate() {
    if (_back_key.Pressed()) {
        AndroidEsc();
    }
}

void WelcomeAndroidEscHandler::AndroidEsc() {
    if (!welcome || AdManager::AdActive()) {
        return;
    }
    // Comes before the dialog, so that one press closes one thing.
    if (BackKey::CloseIfShown(SaveFailureNotice::Dialog(), &SimpleDialog::CloseHandler)) {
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
