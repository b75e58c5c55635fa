/*
 * Looks up enumeration values by the names the game gives them, building the list of valid names
 * from the naming function itself, so that a new value needs no change here.
 */
#include "tools/levels/output/Names.h"

#include "platform/data/Fields.h"

namespace pelto::maker {

namespace {

template <class Enum, class NameOfValue>
Enum ValueNamed(const Statement& line, const std::string& name, NameOfValue nameOf) {
    std::vector<std::string_view> names;
    // Relies on values that run from 0 without gaps and on an empty name past the last one. The
    // index in the list is then the value itself.
    while (!nameOf(static_cast<Enum>(names.size())).empty()) {
        names.push_back(nameOf(static_cast<Enum>(names.size())));
    }
    return static_cast<Enum>(line.Choose(name, names));
}

}  // namespace

CardType CardTypeNamed(const Statement& line, const std::string& name) {
    return ValueNamed<CardType>(line, name, CardTypeName);
}

std::vector<CardType> CardTypesNamed(const Statement& line, const std::vector<std::string>& names) {
    std::vector<CardType> types;
    types.reserve(names.size());
    for (const std::string& name : names) {
        types.push_back(CardTypeNamed(line, name));
    }
    return types;
}

LootType LootTypeNamed(const Statement& line, const std::string& name) {
    return ValueNamed<LootType>(line, name, LootTypeName);
}

LevelBGType BackgroundNamed(const Statement& line, const std::string& name) {
    // A name without "BG" is kept whole.
    return ValueNamed<LevelBGType>(line, name,
                                   [](LevelBGType bg) { return NameOf(bg).substr(0, NameOf(bg).rfind("BG")); });
}

}  // namespace pelto::maker
