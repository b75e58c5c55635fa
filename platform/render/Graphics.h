#pragma once

#include <filesystem>

#include "platform/render/Bitmap.h"

/// Draws the scene. OpenGL is started by the first picture asked for, so a run that takes none never needs it.
namespace pelto::Graphics {

/// The frame at the size of `Screen`. Empty, with an error in the log, when there is no OpenGL.
Bitmap Capture();
bool SaveScreenshot(const std::filesystem::path& file);

/// Whether the first camera keeps a picture of the solid things that stand still and draws only what moves over it, as
/// it does at first. Off, every frame is drawn afresh, which looks the same.
void KeepStillPictures(bool keep);

/// Frees what the graphics card holds of meshes. Called between scenes.
void ReleaseMeshes();

/// What the last frame took.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};
Statistics LastFrame();

}  // namespace pelto::Graphics
