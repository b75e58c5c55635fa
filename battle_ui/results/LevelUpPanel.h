#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class ImageHighlighter;
class Label;

/// Announces a new rank and what it brings.
class LevelUpPanel final : public Component {
public:
    Ref<Image> rankStar;
    Ref<Label> levelText;
    Ref<Label> scoreMultLabel;
    Ref<Label> scoreMultText;
    Ref<Label> goldMultLabel;
    Ref<Label> goldMultText;
    Ref<ImageHighlighter> rankHighlighter;
    Ref<ImageHighlighter> raysHighlighter;
    float textAppearDelay = 0;  ///< Seconds from one line to the next.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    static void Create(Action on_close = {});
    void Show(Action on_close);
    void CloseTapped();

private:
    static void WriteMultiplier(Label& label, float now, float before);
    void HideTexts();
    void ShowAfterDelay(SceneObject& object, float delay);

    Action _on_close;
};

}  // namespace pelto
