#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace pelto {

/// What kind of template a block came from, its size in tiles, and the chunk set that it breaks into.
class BlockPrototype final : public Component {
public:
    Vec3 divisions;  ///< Size in tiles; only composite blocks read it.
    Template chunks;
    std::string prototype = "Block";

    void Describe(Fields& fields) override;

    bool IsBox() const;
    bool IsComposite() const;
};

}  // namespace pelto
