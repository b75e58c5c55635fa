#include "meta/common/SaveFailureNotice.h"

#include "meta/common/SimpleDialog.h"
#include "platform/base/Resettable.h"
#include "platform/services/Preferences.h"

namespace pelto {
namespace {

/// Once is enough: a save that fails fails again at every change, and a dialog each time would make the game
/// unplayable.
struct Told {
    bool told = false;
};
Resettable<Told> notice;

}  // namespace

void SaveFailureNotice::Describe(Fields& fields) {
    fields("dialog", dialog);
}

void SaveFailureNotice::OnUpdate() {
    if (notice->told || !Preferences::IsFailing() || !dialog) {
        return;
    }
    notice->told = true;
    dialog->Show("Not Saved",
                 "Your progress cannot be saved. Free some disk space or check the save folder: the game keeps trying.",
                 "OK");
}

}  // namespace pelto
