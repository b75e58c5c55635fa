#pragma once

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
    float _last_escape_tap = 0;  ///< Real seconds.
};

}  // namespace pelto
