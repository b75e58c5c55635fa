#pragma once

#include <functional>
#include <string>

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"

namespace pelto {

class Label;

/// The one-button message dialog of every screen. It shows while its object is active, and does not queue messages. A
/// message that changes while it is read, as a countdown does, is followed every frame.
class SimpleDialog final : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> subtitleText;
    Ref<Label> okButtonText;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void OnUpdate() override;

    /// The two lines of a message.
    struct Lines {
        std::string title;
        std::string subtitle;
    };

    void Show(std::string title, std::string subtitle, std::string ok_button, Action on_ok = {});
    /// As `Show`, with both lines read anew every frame for as long as the dialog shows this message.
    void ShowFollowing(std::function<Lines()> lines, std::string ok_button);
    void SetOnOK(Action on_ok) { _on_ok = std::move(on_ok); }
    void CloseHandler();
    void OKHandler();

private:
    Action _on_ok;
    std::function<Lines()> _lines;  ///< Empty for a message that stands still.
};

}  // namespace pelto
