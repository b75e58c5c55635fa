/*
 * Reads the template list, one statement to a kind, into a map that is looked up by name. The
 * material helpers at the end serve other readers of statements as well, and share one list of
 * names so that a word means the same material everywhere.
 */
#include "tools/levels/plan/Catalogue.h"

#include <array>

#include "tools/levels/source/Parser.h"

namespace pelto::maker {
namespace {

/// In the order of `BlockMaterial`.
const std::vector<std::string_view> MaterialNames = {"wood", "stone", "metal", "glass"};

BlockKind::Shape ReadShape(const Statement& line) {
    using enum BlockKind::Shape;
    // A tile decides the shape before the bare words are looked at.
    if (line.Text("tile")) {
        return Composite;
    }
    const auto shape = line.FlagAmong({"block", "prop", "unit"});
    if (!shape) {
        line.Fail("needs one of: block prop unit tile=");
    }
    // Composite sits second in the enum but is not among the words, so the index cannot be cast: 1
    // has to become Prop. The dereference relies on Fail not returning.
    return std::array{Block, Prop, Unit}[*shape];
}

BlockKind ReadKind(const Statement& line) {
    return {.name = line.word,
            .shape = ReadShape(line),
            .size = line.Vector("size").value_or(Vec3(1)),
            .tile = line.Vector("tile").value_or(Vec3(1)),
            .material = MaterialFlag(line),
            .target = line.Text("target").value_or(""),
            .mass = line.Number("mass", 1.5f),
            .fixed = line.Flag("fixed"),
            .bomb = line.Flag("bomb"),
            .arch = line.Flag("arch"),
            .flag = line.Flag("flag")};
}

}  // namespace

Catalogue::Catalogue(const std::string& text) {
    for (const Statement& line : ParseSource(text)) {
        // A later line with the same name replaces the earlier one.
        _kinds[line.word] = ReadKind(line);
        line.RejectUnread();
    }
}

// Parts keep the pointer found here, so the catalogue must outlive the plans built from it.
const BlockKind* Catalogue::Find(const std::string& name) const {
    const auto found = _kinds.find(name);
    return found == _kinds.end() ? nullptr : &found->second;
}

std::optional<BlockMaterial> MaterialFlag(const Statement& statement) {
    const auto index = statement.FlagAmong(MaterialNames);
    return index ? std::optional(static_cast<BlockMaterial>(*index)) : std::nullopt;
}

std::optional<BlockMaterial> MaterialOption(const Statement& statement, std::string_view key) {
    const auto name = statement.Text(key);
    return name ? std::optional(static_cast<BlockMaterial>(statement.Choose(*name, MaterialNames))) : std::nullopt;
}

}  // namespace pelto::maker
