#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/render/Bitmap.h"

namespace pelto {
class Mesh;
}

/// Draws the scene. OpenGL is started by the first picture asked for, so a run that takes none never needs it.
namespace pelto::Graphics {

/// The frame at the size of `Screen`. Empty, with an error in the log, when there is no OpenGL.
Bitmap Capture();
bool SaveScreenshot(const std::filesystem::path& file);

/// Whether the first camera keeps a picture of the solid things that stand still and draws only what moves over it, as
/// it does at first. Off, every frame is drawn afresh, which looks the same.
void KeepStillPictures(bool keep);

/// Frees what the graphics card holds of meshes, but for those of `kept`. Called between scenes; it also forgets what
/// `UploadAhead` was asked for.
void ReleaseMeshes(std::span<const Mesh* const> kept = {});
/// Has the meshes that are built copied to the graphics card over the next frames drawn, a share a frame, so that the
/// frame that first draws them need not. True while there is work left that a frame drawn may do.
bool UploadAhead(std::span<const std::shared_ptr<Mesh>> meshes);
/// Whether the mesh has its copy on the graphics card.
bool IsUploaded(const Mesh& mesh);

/// What the last frame took.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    int samples = 0;                ///< Of anti-aliasing; 0 for none.
    int keptPixels = 0;             ///< Laid from the picture of what stands still, not drawn anew.
    bool keptBackdrop = false;      ///< All under a popup's backdrop was laid from a picture of it,
    bool keptOverBackdrop = false;  ///< and what lies over it too, as far as it was drawn as in the frame before.
    bool shownAgain = false;        ///< The window showed this very frame already, and it was not drawn.
    int buffersMade = 0;            ///< Framebuffers given memory, as when first used or for another size.
};
Statistics LastFrame();

}  // namespace pelto::Graphics
