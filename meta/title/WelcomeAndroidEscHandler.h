#pragma once

#include "core/interface/BackKey.h"
#include "platform/scene/Component.h"

namespace pelto {

class WelcomeScreenPanel;

/// The title screen's back key, which opens and closes the offer to leave.
class WelcomeAndroidEscHandler final : public Component {
public:
    Ref<WelcomeScreenPanel> welcome;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void AndroidEsc();

private:
    BackKey _back_key;
};

}  // namespace pelto
