/*
 * Derives numbers, points and rotations from one 64-bit counter per stream, with `Bits` as the
 * source of them all. Two shared streams are seeded together but drawn from separately. The number
 * and order of draws decide what follows, so changing either changes a seeded game.
 */
#include "platform/base/Random.h"

#include <random>

#include "platform/base/Resettable.h"

namespace pelto {
namespace {

struct SharedStreams {
    RandomStream gameplay{1};
    RandomStream cosmetic{~1ull};
};
Resettable<SharedStreams> streams;

}  // namespace

std::uint32_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1; all 32 could round up to
    // it.
    return static_cast<float>(Bits() >> 8) / (1 << 24);
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the bits instead of taking a remainder: for 0 to 6, bits of 0x80000000 give 3. The
    // count is below 2^32, so the product fits 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * count >> 32));
}

Vec3 RandomStream::OnSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even `z` spreads the points
    // evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vec3 RandomStream::InsideSphere() {
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    const float radius = std::cbrt(Value());
    return OnSphere() * radius;
}

Vec2 RandomStream::InsideCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * Pi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

Quat RandomStream::Rotation() {
    const float degrees = Range(0.0f, 360.0f);
    return AngleAxis(degrees, OnSphere());
}

RandomStream& SharedRandomStream(RandomUse use) {
    return use == RandomUse::Gameplay ? streams->gameplay : streams->cosmetic;
}

void SeedRandom(std::uint64_t seed) {
    *streams = {RandomStream(seed), RandomStream(~seed)};
}

void SeedRandomFromEntropy() {
    std::random_device entropy;
    // A statement of its own, because the order of two draws within one expression is not fixed.
    const auto high = static_cast<std::uint64_t>(entropy());
    SeedRandom(high << 32 | entropy());
}

}  // namespace pelto
