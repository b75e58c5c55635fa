#pragma once

#include <cstdint>
#include <span>

namespace pelto {

/// Bytes boiled down to a number that differs as soon as one of them does (64-bit FNV-1a).
class Fingerprint {
public:
    Fingerprint& Add(std::span<const std::byte> bytes) {
        constexpr std::uint64_t Prime = 1099511628211ull;
        for (const std::byte byte : bytes) {
            _value = (_value ^ static_cast<std::uint64_t>(byte)) * Prime;
        }
        return *this;
    }
    /// Of a value's bytes, padding included: give it only types without padding.
    template <typename T>
    Fingerprint& Add(const T& value) {
        return Add(std::as_bytes(std::span(&value, 1)));
    }
    template <typename T>
    Fingerprint& AddAll(std::span<const T> values) {
        return Add(std::as_bytes(values));
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ull;
};

}  // namespace pelto
