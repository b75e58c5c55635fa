#pragma once

#include <string>

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// The one-button message dialog of every screen. It shows while its object is active, and does not queue messages.
class SimpleDialog final : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> subtitleText;
    Ref<Label> okButtonText;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show(std::string title, std::string subtitle, std::string ok_button, Action on_ok = {});
    void SetOnOK(Action on_ok) { _on_ok = std::move(on_ok); }
    void CloseHandler();
    void OKHandler();

private:
    Action _on_ok;
};

}  // namespace pelto
