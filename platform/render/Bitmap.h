#pragma once

#include <filesystem>
#include <vector>

#include "platform/math/Math.h"

namespace pelto {

/// RGBA pixels in rows from the top.
struct Bitmap {
    using Pixel = glm::u8vec4;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0));

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// `other` must fit.
    void Paste(const Bitmap& other, int left, int top);
    /// Makes the folder if need be. Logs an error on failure.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace pelto
