/*
 * Fills, copies and saves images as plain rows of RGBA bytes without gaps, so that a row copies as
 * one run and SDL can read the buffer as it stands.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include "platform/base/Log.h"

namespace pelto {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        std::copy_n(&other.At(0, y), other.width, &At(left, top + y));
    }
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    // The result is ignored because a folder that could not be made shows up below as a failed
    // save.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows `pixels` instead of copying them, and the cast is there because SDL
    // takes a mutable pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Error("Cannot write ", file.string(), ": ", SDL_GetError());
    }
    return saved;
}

}  // namespace pelto
