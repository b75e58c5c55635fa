#include "meta/common/SaveFailureNotice.h"

#include "meta/common/SimpleDialog.h"
#include "platform/base/Resettable.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"

namespace pelto {
namespace {

/// Once for each run of failures is enough: a save that fails fails again at every change and every few seconds,
/// and a dialog each time would make the game unplayable.
struct Told {
    int toldFailure = 0;
};
Resettable<Told> notice;

}  // namespace

void SaveFailureNotice::Describe(Fields& fields) {
    fields("dialog", dialog);
}

SimpleDialog* SaveFailureNotice::Dialog() {
    const auto* notice = Scene::Find<SaveFailureNotice>();
    return notice ? notice->dialog.Get() : nullptr;
}

void SaveFailureNotice::OnUpdate() {
    if (notice->toldFailure == Preferences::FailureCount() || !Preferences::IsFailing() || !dialog) {
        return;
    }
    notice->toldFailure = Preferences::FailureCount();
    dialog->Show("Not Saved",
                 "Your progress cannot be saved. Free some disk space or check the save folder: the game keeps trying.",
                 "OK");
}

}  // namespace pelto
