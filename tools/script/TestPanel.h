#pragma once

#include "core/interface/UIUtils.h"
#include "platform/ui/Label.h"

namespace pelto {

/// For test scenes of the interface: fades its subtree in, and counts the calls of its handler "Count" in a label.
class TestPanel final : public Component {
public:
    Ref<Label> counter;
    float fadeTime = 0.5f;  ///< Seconds.

    void Describe(Fields& fields) override {
        fields("counter", counter);
        fields("fadeTime", fadeTime);
    }
    void DescribeHandlers(Handlers& handlers) override {
        handlers("Count", [this] { counter->SetText(Concat("Taps: ", ++_count)); });
    }

    void OnStart() override { UIUtils::TweenAlpha(Object(), 0, 1, fadeTime); }

private:
    int _count = 0;
};

}  // namespace pelto
