#pragma once

#include "core/interface/BackKey.h"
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
    BackKey _back_key;
};

}  // namespace pelto
