#pragma once

#include <memory>
#include <vector>

#include "core/data/CardType.h"
#include "platform/scene/Component.h"

namespace pelto {

class Sprite;

/// The icon of each kind of ammunition.
class AmmoIcons final : public Component {
public:
    std::vector<std::shared_ptr<Sprite>> icons;  ///< In the order of `CardType`.

    void Describe(Fields& fields) override;

    /// Null for a kind without one.
    std::shared_ptr<Sprite> GetIconByType(CardType type) const;
};

}  // namespace pelto
