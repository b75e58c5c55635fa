#pragma once

#include <memory>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Sprite;
class UiRect;

/// A level's castles as a row of numbered dots, with a launcher standing on the current one. It lays itself out
/// across its own rectangle, so one template serves any number of castles.
class SublevelProgress final : public Component {
public:
    float dotMargin = 5;     ///< Canvas units added after each dot.
    float side_margin = 20;  ///< Canvas units taken off the width; twice for two castles.
    Ref<UiRect> trebuchet;
    Ref<UiRect> sublevelDot;  ///< The first dot, of which the others are copies.
    Ref<UiRect> dashedLine;   ///< The first connector, with an image named "Fill" below it.
    Ease tweenType = Ease::Linear;
    std::shared_ptr<Sprite> sublevelCompletedSprite;
    bool dont_change_trebuchet_sibling_index = false;

    void Describe(Fields& fields) override;

    void Init();
    /// Call it once the sublevel manager has moved on.
    void MoveToNext(float tween_time);
    void UpdateWithoutTween();
    void UpdateDots();
    void UpdateFills();
    void Show(bool immediately);
    void Hide();

private:
    void AddDot(float x);
    void AddConnector(float middle, float length);

    std::vector<Vec2> _positions;
    std::vector<Ref<Image>> _dots;
    std::vector<Ref<Image>> _fills;  ///< Connector k joins dots k and k + 1.
    int _current_position = 0;
    bool _initialized = false;
};

}  // namespace pelto
