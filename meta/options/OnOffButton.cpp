/*
 * Shows a switch as on or off through its icon or its text; use_graphic decides which, and the
 * other one is left untouched.
 */
#include "meta/options/OnOffButton.h"

#include "platform/ui/Label.h"

namespace pelto {

void OnOffButton::Describe(Fields& fields) {
    fields("tip_icon", tip_icon);
    fields("onoff_text", onoff_text);
    fields("on_label", on_label);
    fields("off_label", off_label);
    fields("use_graphic", use_graphic);
}

void OnOffButton::SetOn(bool f) {
    use_graphic ? tip_icon->SetActive(f) : onoff_text->SetText(f ? on_label : off_label);
}

}  // namespace pelto
