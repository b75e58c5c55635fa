#pragma once

#include <map>
#include <optional>
#include <string>

#include "level/blocks/BlockMaterial.h"
#include "platform/math/Math.h"

namespace pelto::maker {

class Statement;

/// What the maker knows of one template; `templates.txt` explains the fields.
struct BlockKind {
    enum class Shape { Block, Composite, Prop, Unit };

    std::string name;
    Shape shape = Shape::Block;
    Vec3 size{1};
    Vec3 tile{1};
    std::optional<BlockMaterial> material;
    std::string target;
    float mass = 0;
    bool fixed = false;
    bool bomb = false;
    bool arch = false;
    bool flag = false;

    bool Stretches() const { return shape == Shape::Block || shape == Shape::Composite; }
};

/// The templates that a castle can be built from.
class Catalogue {
public:
    explicit Catalogue(const std::string& text);

    const BlockKind* Find(const std::string& name) const;
    const std::map<std::string, BlockKind>& Kinds() const { return _kinds; }

private:
    std::map<std::string, BlockKind> _kinds;
};

/// The material that a line names by a bare word, or by the option `key`.
std::optional<BlockMaterial> MaterialFlag(const Statement& statement);
std::optional<BlockMaterial> MaterialOption(const Statement& statement, std::string_view key);

}  // namespace pelto::maker
