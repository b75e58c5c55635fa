#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace pelto {

class UiRect;

/// A parchment that unrolls sideways to show its content, and rolls up for good when tapped. It moves on real time.
class OpeningScroll final : public Component {
public:
    Ref<UiRect> contentRT;  ///< The body, ends included.
    Ref<UiRect> leftBorderRT;
    Ref<UiRect> rightBorderRT;
    Ref<UiRect> infoRT;  ///< Shown with the ends.
    Ref<SceneObject> content;
    float openingTime = 0.5f;  ///< Seconds to unroll, and to roll up.
    float targetWidth = 0;     ///< Canvas units between the ends.
    float targetHeight = 0;
    bool autoOpen = false;
    bool destroyAtClose = true;  ///< Otherwise it is only deactivated.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnCreate() override;

    void Init();
    void SetScrollWidth(float w);
    void ShowScroll(bool f);
    void StartOpening();
    void StartClosing();
    void ScrollTapped() { CloseImmediately(); }
    void CloseImmediately();

private:
    void RollUp();
    /// From one share of the open width to another.
    TweenHandle Roll(float from, float to);
    void FadeContent(bool show, float seconds, float delay);

    float _scroll_width = 0;
    bool _closing = false;
    TweenHandle _roll;
    TweenHandle _content_cue;
};

}  // namespace pelto
