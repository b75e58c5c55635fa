#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class LS;

/// The map's back key: it closes the topmost thing that is open, and with nothing open leaves for the title.
class LSAndroidEscHandler final : public Component {
public:
    Ref<LS> ls;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void AndroidEsc();

private:
    float _last_escape_tap = 0;
};

}  // namespace pelto
