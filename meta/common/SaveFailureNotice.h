#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class SimpleDialog;

/// Tells the player, once in the life of the program, that their progress cannot be saved, on whichever screen that is
/// found out. The save is tried again at every change all the same, and a folder that comes back loses nothing.
class SaveFailureNotice final : public Component {
public:
    Ref<SimpleDialog> dialog;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

}  // namespace pelto
