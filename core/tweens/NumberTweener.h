#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

class Label;

/// Counts its object's label up or down to a number.
class NumberTweener final : public Component {
public:
    float tweenTime = 1;  ///< Seconds.
    bool ignoreTimeScale = false;
    bool initWithString = false;
    std::string initString = "0";
    Ease easeType = Ease::OutQuad;

    void Describe(Fields& fields) override;

    void Init();
    void InitWithNumber(int number, bool show = false);
    /// Counts from the last target, not from the number on screen.
    void TweenTo(float number, float delay = 0);
    /// "{0}" stands for the number, "{0:n0}" for the number with its digits grouped.
    void SetFormat(std::string format) { _format = std::move(format); }
    /// Told every whole number shown on the way.
    void SetOnUpdate(Callback<int> on_update) { _on_update = std::move(on_update); }

private:
    void OnNumberTweenUpdate(float value);
    void OnComplete();
    void Show(int number);

    float _number = 0;
    TweenHandle _tween_id;
    Ref<Label> textField;
    Callback<int> _on_update;
    std::string _format = "{0:n0}";
    bool _initialized = false;
};

}  // namespace pelto
