/*
 * Moves the element between its own place and the narrow one by comparing the screen's aspect with
 * a limit.
 */
#include "core/interface/NarrowScreenRect.h"

#include "platform/render/Screen.h"
#include "platform/ui/UiRect.h"

namespace pelto {

void NarrowScreenRect::Describe(Fields& fields) {
    fields("aspect", aspect);
    fields("anchor", anchor);
    fields("position", position);
    fields("size", size);
}

void NarrowScreenRect::OnEnable() {
    TakePlace();
}

void NarrowScreenRect::OnUpdate() {
    // A window can change shape while the element is shown.
    if (_narrow != (Screen::Aspect() < aspect)) {
        TakePlace();
    }
}

void NarrowScreenRect::TakePlace() {
    UiRect* rect = Get<UiRect>();
    if (!rect) {
        return;
    }
    // Recorded once, before the first move; later the rectangle may already stand in the second
    // place.
    if (!_own) {
        _own = Place{rect->Anchors(), rect->AnchoredPosition(), rect->Size()};
    }
    // With the default 1.7, 4:3 (1.33) is narrow and 16:9 (1.78) is not.
    _narrow = Screen::Aspect() < aspect;
    const Place place = *_narrow ? Place{anchor, position, size} : *_own;
    rect->SetAnchors(place.anchor);
    rect->SetSize(place.size);
    rect->SetAnchoredPosition(place.position);
}

}  // namespace pelto
