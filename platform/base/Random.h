#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/Math.h"

namespace pelto {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint32_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// Excludes `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec3 OnSphere();
    Vec3 InsideSphere();
    Vec2 InsideCircle();
    Quat Rotation();

private:
    std::uint64_t _state;
};

enum class RandomUse { Gameplay, Cosmetic };

RandomStream& SharedRandomStream(RandomUse use);
/// Restarts both shared streams.
void SeedRandom(std::uint64_t seed);
/// Restarts both shared streams from the system's entropy, so that no two starts of the game roll the same dice. The
/// tools and the tests keep a fixed seed instead, and play the same game every time.
void SeedRandomFromEntropy();

template <RandomUse Use>
struct SharedRandom {
    static RandomStream& Stream() { return SharedRandomStream(Use); }
    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static bool Chance(float probability) { return Value() < probability; }
    static Vec3 OnSphere() { return Stream().OnSphere(); }
    static Vec3 InsideSphere() { return Stream().InsideSphere(); }
    static Vec2 InsideCircle() { return Stream().InsideCircle(); }
    static Quat Rotation() { return Stream().Rotation(); }

    /// The list must not be empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

/// For whatever can change the course of a game.
using Random = SharedRandom<RandomUse::Gameplay>;
/// For what is only seen or heard, so that a new bird or a muted sound does not change how a castle falls.
using CosmeticRandom = SharedRandom<RandomUse::Cosmetic>;

}  // namespace pelto
