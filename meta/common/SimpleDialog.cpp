/*
 * Fills the three labels, shows the dialog's object and hides it again on a tap. Show replaces all
 * that the previous message left, its OK action and its source of changing lines included.
 * ShowFollowing goes through Show and then adds such a source, which OnUpdate reads.
 */
#include "meta/common/SimpleDialog.h"

#include "core/sound/SoundManager.h"
#include "meta/map/LS.h"
#include "platform/ui/Label.h"

namespace pelto {

void SimpleDialog::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("subtitleText", subtitleText);
    fields("okButtonText", okButtonText);
}

void SimpleDialog::DescribeHandlers(Handlers& handlers) {
    handlers("CloseHandler", [this] { CloseHandler(); });
    handlers("OKHandler", [this] { OKHandler(); });
}

void SimpleDialog::Show(std::string title, std::string subtitle, std::string ok_button, Action on_ok) {
    if (!titleText) {
        return;
    }
    titleText->SetText(std::move(title));
    subtitleText->SetText(std::move(subtitle));
    okButtonText->SetText(std::move(ok_button));
    _on_ok = std::move(on_ok);
    _lines = nullptr;
    SoundManager::PlayOneShot(Sounds::popup);
    Object().SetActive(true);
}

void SimpleDialog::ShowFollowing(std::function<Lines()> lines, std::string ok_button) {
    Lines now = lines();
    Show(std::move(now.title), std::move(now.subtitle), std::move(ok_button));
    // Set after Show, which clears it.
    _lines = std::move(lines);
}

void SimpleDialog::OnUpdate() {
    if (!_lines || !titleText) {
        return;
    }
    Lines now = _lines();
    for (auto [label, text] : {std::pair(titleText.Get(), &now.title), {subtitleText.Get(), &now.subtitle}}) {
        // A countdown thus touches its label only when the text differs.
        if (*text != label->Text()) {
            label->SetText(std::move(*text));
        }
    }
}

void SimpleDialog::CloseHandler() {
    Object().SetActive(false);
    SoundManager::PlayOneShot(Sounds::click_positive);
    LS::LockTaps();
}

void SimpleDialog::OKHandler() {
    // Closing comes first: the other way round, a message that the action puts up in this dialog
    // would be hidden at once.
    CloseHandler();
    _on_ok();
}

}  // namespace pelto
