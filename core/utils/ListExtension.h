/*
 * Picks from, resizes and shuffles vectors.
 */
#pragma once

#include <vector>

#include "platform/base/Random.h"

namespace pelto::ListExtension {

/// The list must not be empty.
template <class T>
const T& GetRandomElement(const std::vector<T>& list) {
    return Random::Pick(list);
}

template <class T>
void Resize(std::vector<T>& list, int size, const T& element = {}) {
    // A negative size would convert to a huge unsigned one, so it empties the list.
    list.resize(std::max(size, 0), element);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        // For i = 2 the factor is 2.99, so the index stays within 0 to 2 and an element may keep
        // its place.
        std::swap(list[i], list[static_cast<int>((static_cast<float>(i) + 0.99f) * Random::Value())]);
    }
}

}  // namespace pelto::ListExtension
