#include "level/loading/RopeEditorUpdater.h"

#include "platform/physics/Rope.h"

namespace pelto {

namespace {

/// A little short of the distance, so that it hangs taut.
constexpr float Tautness = 0.95f;

}  // namespace

void RopeEditorUpdater::UpdateRope_Editor() {
    const SceneObject* from = Object().At("End1");
    const SceneObject* to = Object().At("End2");
    Rope* rope = Object().Find<Rope>(Search::All);
    if (!from || !to || !rope || (from->Position() == _fromPosition && to->Position() == _toPosition)) {
        return;
    }
    _fromPosition = from->Position();
    _toPosition = to->Position();
    rope->length = Tautness * Distance(_fromPosition, _toPosition);
    rope->Regenerate();
}

}  // namespace pelto
