/*
 * Declares a medal picture whose state is simply whichever sprite its Image shows at the moment.
 */
#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Sprite;

class ChallengeMedal final : public Component {
public:
    std::shared_ptr<Sprite> greyMedal;
    std::shared_ptr<Sprite> completedMedal;

    void Describe(Fields& fields) override;

    void SetCompleted();
    bool IsSetToCompleted() const;
};

}  // namespace pelto
