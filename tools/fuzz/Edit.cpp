/*
 * Applies edits to a text by walking a path of keys and list positions down through its JSON,
 * changing the place at the end and rebuilding each level on the way back. The text itself enters
 * as a JSON string, so its outermost level is opened like any string nested deeper, and an empty
 * path reaches the raw text. A step that leads nowhere leaves its level as it was.
 */
#include "tools/fuzz/Edit.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace pelto::fuzz {
namespace {

using Steps = std::span<const std::string>;

constexpr std::size_t LongestShownValue = 120;

Json Applied(const Edit& edit, const Json& node, Steps steps);

Json Replacement(const Edit& edit, const Json& node) {
    if (edit.kind != Edit::Kind::Splice) {
        return edit.value;
    }
    std::string text = node.AsString();
    // An earlier edit may have shortened the string, and replace throws for an offset past the
    // end, so offset 10 in a 4-byte string becomes 4 and appends. A count that runs over the end
    // is cut there by replace itself.
    return text.replace(std::min(edit.offset, text.size()), edit.count, edit.value.AsString());
}

Json AppliedToList(const Edit& edit, Json::Array items, Steps steps) {
    const std::size_t index = std::strtoul(steps.front().c_str(), nullptr, 10);
    if (index >= items.size()) {
        return items;
    }
    if (steps.size() == 1 && edit.kind == Edit::Kind::Remove) {
        items.erase(items.begin() + index);
    } else if (steps.size() == 1 && edit.kind == Edit::Kind::Repeat) {
        // The copies go to the end, so the positions that later edits name still mean the same
        // items.
        items.insert(items.end(), edit.count, Json(items[index]));
    } else {
        items[index] = Applied(edit, items[index], steps.subspan(1));
    }
    return items;
}

Json AppliedToRecord(const Edit& edit, Json::Object members, Steps steps) {
    const auto member = std::ranges::find(members, steps.front(), &Json::Object::value_type::first);
    if (member == members.end()) {
        return members;
    }
    if (steps.size() == 1 && edit.kind == Edit::Kind::Remove) {
        members.erase(member);
    } else {
        member->second = Applied(edit, member->second, steps.subspan(1));
    }
    return members;
}

Json Applied(const Edit& edit, const Json& node, Steps steps) {
    if (steps.empty()) {
        return Replacement(edit, node);
    }
    if (node.IsArray()) {
        return AppliedToList(edit, node.Items(), steps);
    }
    if (node.IsObject()) {
        return AppliedToRecord(edit, node.Members(), steps);
    }
    // A string takes no step of its own: the same steps go on into the JSON it holds, and the
    // result is written back as a string.
    const std::optional<Json> inner = Json::Parse(node.AsString());
    return inner ? Json(Applied(edit, *inner, steps).Dump()) : node;
}

}  // namespace

void Edit::ApplyTo(std::string& text) const {
    text = Applied(*this, std::move(text), path).AsString();
}

std::string Edit::Description() const {
    std::string place;
    for (const std::string& step : path) {
        place += "/" + step;
    }
    const std::string shown = value.Dump().substr(0, LongestShownValue);
    switch (kind) {
        case Kind::Set:
            return Concat(place, " = ", shown);
        case Kind::Remove:
            return Concat(place, " removed");
        case Kind::Repeat:
            return Concat(place, " repeated ", count, " times");
        default:
            return Concat(place, " has ", shown, " for ", count, " bytes at ", offset);
    }
}

std::string Edited(std::string text, std::span<const Edit> edits) {
    for (const Edit& edit : edits) {
        edit.ApplyTo(text);
    }
    return text;
}

}  // namespace pelto::fuzz
