#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// Fits the visible rope of its object to the children "End1" and "End2". It is needed only while a level loads.
class RopeEditorUpdater final : public Component {
public:
    void OnStart() override { Remove(); }

    void UpdateRope_Editor();

private:
    Vec3 _fromPosition;  ///< At the last fit.
    Vec3 _toPosition;
};

}  // namespace pelto
