#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace pelto {

/// A set of layers. In JSON, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) {
            mask.bits |= 1u << (layer & 31);
        }
        return mask;
    }

    constexpr bool Has(int layer) const { return bits >> (layer & 31) & 1; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the layers, which the game defines.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;

/// A layer's number is its place in the list, which must outlive the game.
void Define(std::span<const std::string_view> names);
std::optional<int> Find(std::string_view name);
std::string_view NameOf(int layer);

}  // namespace Layers
}  // namespace pelto
