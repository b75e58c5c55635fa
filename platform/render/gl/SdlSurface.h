/*
 * Turns an SDL surface of whatever format into a `Bitmap` by way of an RGBA copy, and takes over
 * the surface given.
 */
#pragma once

#include <SDL_surface.h>

#include "platform/render/Bitmap.h"

namespace pelto {

/// Copies a surface and frees it. Empty for null.
inline Bitmap TakeSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    Bitmap bitmap = rgba ? Bitmap(rgba->w, rgba->h) : Bitmap();
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which may exceed their pixels, so each is copied by
        // itself.
        const void* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy_n(static_cast<const Bitmap::Pixel*>(row), bitmap.width, &bitmap.At(0, y));
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace pelto
