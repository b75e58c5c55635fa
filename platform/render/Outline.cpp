/*
 * Enabled outlines sit in a roster that the lookup walks in order; the first whose object holds
 * the given one wins, and null means none does.
 */
#include "platform/render/Outline.h"

#include "platform/render/Roster.h"

namespace pelto {

void Outline::Describe(Fields& fields) {
    fields("color", color);
    fields("width", width);
}

void Outline::OnEnable() {
    Roster<Outline>::Join(*this);
}
void Outline::OnDisable() {
    Roster<Outline>::Leave(*this);
}

const Outline* Outline::Around(const SceneObject& object) {
    for (const Outline* outline : Roster<Outline>::All()) {
        if (object.IsUnder(outline->Object())) {
            return outline;
        }
    }
    return nullptr;
}

}  // namespace pelto
