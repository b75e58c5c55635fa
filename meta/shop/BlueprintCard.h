/*
 * Declares a card that shows one type of blueprint with its count, and has a question face and a
 * card face.
 */
#pragma once

#include "platform/scene/Component.h"

namespace pelto {

enum class CardType;

class AmmoIcons;
class Image;
class Label;
class Sprite;

/// The small card of blueprints just received.
class BlueprintCard final : public Component {
public:
    // `ShowInfo` switches this alone; the face is an image on the card's own object.
    Ref<SceneObject> content;
    Ref<Label> titleText;
    Ref<Label> countText;
    Ref<Label> rarityText;
    std::shared_ptr<Sprite> questionFace;
    std::shared_ptr<Sprite> cardFace;
    Ref<Image> icon;
    Ref<AmmoIcons> ammoIcons;

    void Describe(Fields& fields) override;

    void SetQuestionFace();
    void SetCardFace();
    void ShowInfo(bool shown);
    void SetInfo(CardType type, int count);
};

}  // namespace pelto
