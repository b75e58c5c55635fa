/*
 * Translates between layer names and numbers through one table, where a name's index is both its
 * layer number and its bit in a LayerMask. Define must come before masks are read or written,
 * since both go by that table.
 */
#include "platform/scene/Layers.h"

#include <algorithm>

#include "platform/data/Fields.h"

namespace pelto {
namespace {

std::span<const std::string_view> layerNames;

}  // namespace

void Layers::Define(std::span<const std::string_view> names) {
    layerNames = names;
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    return found == layerNames.end() ? std::nullopt : std::optional<int>(found - layerNames.begin());
}

std::string_view Layers::NameOf(int layer) {
    return layer >= 0 && layer < std::ssize(layerNames) ? layerNames[layer] : "";
}

template <>
void PlainField<LayerMask>::Read(LayerMask& value, const Json& json, ReadContext& context) {
    if (!context.Expect(json.IsArray(), "a list of layers")) {
        return;
    }
    value = {};
    for (const Json& name : json.Items()) {
        if (const auto layer = Layers::Find(name.AsString()); context.Expect(layer.has_value(), "a layer's name")) {
            // Names at places 0 and 2 give 1 | 4 = 5. The shift needs a place below 32.
            value.bits |= 1u << *layer;
        }
    }
}

// Bits without a name are dropped: with three names defined, All() is read back as 7.
template <>
Json PlainField<LayerMask>::Write(const LayerMask& value) {
    Json names = Json::Array();
    for (int layer = 0; layer < std::ssize(layerNames); ++layer) {
        if (value.Has(layer)) {
            names.Push(std::string(layerNames[layer]));
        }
    }
    return names;
}

}  // namespace pelto
