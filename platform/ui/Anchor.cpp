/*
 * Turns alignments and anchors into JSON and back. Both readers share one parser, which tries the
 * value as a name first and then as a list of two or four numbers. Writing gives plain numbers,
 * two for an alignment and four for an anchor, so a name does not survive a round trip.
 */
#include "platform/ui/Anchor.h"

namespace pelto {
namespace {

const std::map<std::string, Anchor> NamedAnchors = {
    {"center", Anchor::At({0.5f, 0.5f})}, {"top", Anchor::At({0.5f, 1})},        {"bottom", Anchor::At({0.5f, 0})},
    {"left", Anchor::At({0, 0.5f})},      {"right", Anchor::At({1, 0.5f})},      {"top-left", Anchor::At({0, 1})},
    {"top-right", Anchor::At({1, 1})},    {"bottom-left", Anchor::At({0, 0})},   {"bottom-right", Anchor::At({1, 0})},
    {"stretch", Anchor::Stretch()},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},    {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

std::optional<Anchor> ParseAnchor(const Json& json) {
    if (const auto named = NamedAnchors.find(json.AsString()); named != NamedAnchors.end()) {
        return named->second;
    }
    const Json::Array& items = json.Items();
    if ((items.size() != 2 && items.size() != 4) || !std::ranges::all_of(items, &Json::IsNumber)) {
        return std::nullopt;
    }
    // With two numbers the last pair is also the first, so [0.5, 1] gives (0.5, 1) for both
    // corners. With four, the second pair becomes max.
    return Anchor{{items[0].AsFloat(), items[1].AsFloat()},
                  {items[items.size() - 2].AsFloat(), items.back().AsFloat()}};
}

}  // namespace

void FieldTraits<Alignment>::Read(Alignment& value, const Json& json, ReadContext& context) {
    const std::optional<Anchor> anchor = ParseAnchor(json);
    // "stretch-top" parses, but its corners (0, 1) and (1, 1) differ, so it is no point and the
    // value keeps what it had.
    if (context.Expect(anchor && anchor->min == anchor->max, "a point such as \"top-left\" or [x, y]")) {
        value.share = anchor->min;
    }
}

Json FieldTraits<Alignment>::Write(const Alignment& value) {
    return Json::Array{value.share.x, value.share.y};
}

void FieldTraits<Anchor>::Read(Anchor& value, const Json& json, ReadContext& context) {
    const std::optional<Anchor> anchor = ParseAnchor(json);
    if (context.Expect(anchor.has_value(), "an anchor such as \"top-left\", \"stretch\" or [x0, y0, x1, y1]")) {
        value = *anchor;
    }
}

Json FieldTraits<Anchor>::Write(const Anchor& value) {
    return Json::Array{value.min.x, value.min.y, value.max.x, value.max.y};
}

}  // namespace pelto
