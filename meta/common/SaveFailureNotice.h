#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class SimpleDialog;

/// Tells the player what went wrong with their save: on the first screen, that the saved progress could not be read and
/// where the damaged file is kept; and that their progress cannot be saved, on whichever screen that is found out, once
/// until saving works again. The save is tried again at every change, every few seconds and on leaving the game all the
/// same, and a folder that comes back loses nothing.
class SaveFailureNotice final : public Component {
public:
    Ref<SimpleDialog> dialog;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// The notice's dialog of this screen, which stands over everything else; the back key closes it first.
    static SimpleDialog* Dialog();
};

}  // namespace pelto
