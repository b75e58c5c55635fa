/*
 * Derives one block style from another and leaves the original as it was: `Amended`, `Of` and
 * `Toned` each copy `*this`, change the copy and return it. A parent line's style therefore stays
 * unchanged for the lines that follow. `Masonry` supplies the stone block that a fresh `Style`
 * starts from.
 */
#include "tools/levels/plan/Style.h"

#include "tools/levels/plan/Catalogue.h"
#include "tools/levels/source/Statement.h"

namespace pelto::maker {

Style Style::Amended(const Statement& statement) const {
    Style style = *this;
    style.block.material = MaterialFlag(statement).value_or(block.material);
    style.floors = MaterialOption(statement, "floors").value_or(floors);
    if (const auto name = statement.Text("tone")) {
        // The names must stand in the order of `Tone`, since the position is cast straight to it:
        // "2" is at position 1 and becomes `Tone::Second`.
        style.tone = static_cast<Tone>(statement.Choose(*name, {"1", "2", "mixed"}));
    }
    if (const auto colour = statement.FlagAmong({"red", "blue"})) {
        style.blue = *colour == 1;
    }
    style.block.durabilityMultiplier = statement.Size("strength", block.durabilityMultiplier);
    style.block.massMultiplier = statement.Size("mass", block.massMultiplier);
    style.block.fireEmissionSize = statement.Vector("flames").value_or(block.fireEmissionSize);
    // These switches can only be turned on: below an unbreakable parent a line stays unbreakable,
    // as no word clears an inherited flag.
    style.block.unbreakable |= statement.Flag("unbreakable");
    style.block.nonflammable |= statement.Flag("fireproof");
    style.block.deadlyForCharacter |= statement.Flag("deadly");
    style.block.loadBearing |= statement.Flag("load-bearing");
    style.block.use_dark_interior |= statement.Flag("dark-inside");
    style.block.dontPurify |= statement.Flag("keep-chunks");
    style.block.skipFromBuildUp |= statement.Flag("grow");
    return style;
}

Style Style::Of(BlockMaterial material) const {
    Style style = *this;
    style.block.material = material;
    return style;
}

Style Style::Toned(Tone newTone) const {
    Style style = *this;
    style.tone = newTone;
    return style;
}

CastleBlockComJsonData Style::Masonry() {
    CastleBlockComJsonData block;
    block.material = BlockMaterial::Stone;
    return block;
}

}  // namespace pelto::maker
