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
    UiRect* rect = Get<UiRect>();
    if (!rect) {
        return;
    }
    if (!_own) {
        _own = Place{rect->Anchors(), rect->AnchoredPosition(), rect->Size()};
    }
    const Place place = Screen::Aspect() < aspect ? Place{anchor, position, size} : *_own;
    rect->SetAnchors(place.anchor);
    rect->SetSize(place.size);
    rect->SetAnchoredPosition(place.position);
}

}  // namespace pelto
