#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;

/// A plain start panel for the map: the level's name and picture, and one button.
class LSLevelStartPanel final : public Component {
public:
    Ref<Label> levelTitle;
    Ref<Label> levelNumber;
    Ref<Image> levelThumbnail;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Init(const std::string& level_name);
    void StartButtonHandler();
    void CloseButtonHandler();
    void Close();

private:
    bool _closed = false;
};

}  // namespace pelto
