#include "meta/common/SaveFailureNotice.h"

#include <utility>

#include "meta/common/SimpleDialog.h"
#include "platform/base/Resettable.h"
#include "platform/base/Text.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"

namespace pelto {
namespace {

/// Once for each run of failures is enough: a save that fails fails again at every change and every few seconds,
/// and a dialog each time would make the game unplayable.
struct Told {
    int toldFailure = 0;
    bool toldUnreadable = false;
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
    if (!dialog) {
        return;
    }
    if (!std::exchange(notice->toldUnreadable, true) && !Preferences::UnreadableFile().empty()) {
        dialog->Show("Save Not Read",
                     Concat("Your saved progress could not be read, so the game starts anew. The damaged save is kept "
                            "as ",
                            Preferences::UnreadableFile().string(), "."),
                     "OK");
        return;
    }
    // The player reads one message at a time, and this dialog shows no other.
    if (dialog->Object().IsActive()) {
        return;
    }
    if (notice->toldFailure == Preferences::FailureCount() || !Preferences::IsFailing()) {
        return;
    }
    notice->toldFailure = Preferences::FailureCount();
    dialog->Show("Not Saved",
                 "Your progress cannot be saved. Free some disk space or check the save folder: the game keeps trying.",
                 "OK");
}

}  // namespace pelto
