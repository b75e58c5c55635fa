#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace pelto {

enum class CardType;

class Sprite;

/// The icon of each kind of ammunition.
class AmmoIcons final : public Component {
public:
    std::map<std::string, std::shared_ptr<Sprite>> icons;  ///< By the name of the `CardType`: "Stone".

    void Describe(Fields& fields) override;

    /// Null for a kind without one.
    std::shared_ptr<Sprite> GetIconByType(CardType type) const;
};

}  // namespace pelto
