#include "meta/common/SaveFailureNotice.h"

#include <cstdlib>
#include <filesystem>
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

/// A folder in the home folder as its owner would write it, "~/.local/share/pelto", which a dialog has room for.
std::string AsPlayerWrites(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    const std::filesystem::path inHome = home && *home ? folder.lexically_relative(home) : std::filesystem::path();
    if (inHome.empty() || *inHome.begin() == "..") {
        return folder.string();
    }
    return inHome == "." ? "~" : "~/" + inHome.string();
}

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
        const std::filesystem::path kept = Preferences::UnreadableFile();
        dialog->Show("Save Not Read",
                     Concat("Your saved progress could not be read, so the game starts anew. The damaged save is kept "
                            "in ",
                            AsPlayerWrites(kept.parent_path()), " as ", kept.filename().string(), "."),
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
