/*
 * Lists stored names and, on loading only, reports and cuts those that are too long.
 */
#include "core/data/Name.h"

#include <algorithm>

namespace pelto {
namespace {

bool IsTooLong(const std::string& name) {
    return name.size() > LongestName;
}

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void CutName(std::string& name) {
    if (IsTooLong(name)) {
        std::size_t length = LongestName;
        // `name[length]` is the first byte to go. If a two-byte character starts at byte 1023,
        // byte 1024 continues it, so the cut moves back to 1023 and drops the character whole.
        while (length > 0 && ContinuesACharacter(name[length])) {
            --length;
        }
        name.resize(length);
    }
}

void Name(Fields& fields, std::string_view key, std::string& name) {
    fields(key, name);
    if (fields.IsLoading() && IsTooLong(name)) {
        fields.Complain(key, "longer than the game writes");
        CutName(name);
    }
}

void Names(Fields& fields, std::string_view key, std::vector<std::string>& names) {
    fields(key, names);
    // One complaint covers the whole list, however many names are too long.
    if (fields.IsLoading() && std::ranges::any_of(names, IsTooLong)) {
        fields.Complain(key, "longer than the game writes");
        for (std::string& name : names) {
            CutName(name);
        }
    }
}

}  // namespace pelto
