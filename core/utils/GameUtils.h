#pragma once

#include <string>

#include "platform/base/Random.h"
#include "platform/data/Fields.h"

namespace pelto::GameUtils {

/// Upper-case letters.
inline std::string RandomString(int size) {
    std::string letters;
    std::generate_n(std::back_inserter(letters), size, [] { return static_cast<char>(Random::Range('A', 'Z' + 1)); });
    return letters;
}

/// A copy of the stored fields that shares nothing with the original.
template <class T>
T DeepClone(const T& original) {
    T copy{};
    ReadContext context;
    FromJson(ToJson(original), copy, context);
    return copy;
}

}  // namespace pelto::GameUtils
