/*
 * Passes each call on to the OpenGL layer, which holds the state behind it; nothing is kept here.
 * A capture asks for a context first, so when none can be had it yields an empty bitmap, which a
 * screenshot then reports as false without writing a file.
 */
#include "platform/render/Graphics.h"

#include "platform/render/gl/Context.h"
#include "platform/render/gl/FrameRenderer.h"
#include "platform/render/gl/MeshBuffers.h"

namespace pelto {

Bitmap Graphics::Capture() {
    return Context::Ensure() ? FrameRenderer::Instance().DrawToBitmap() : Bitmap();
}

bool Graphics::SaveScreenshot(const std::filesystem::path& file) {
    const Bitmap picture = Capture();
    return !picture.IsEmpty() && picture.SavePng(file);
}

void Graphics::KeepStillPictures(bool keep) {
    FrameRenderer::keepStillPictures = keep;
}

void Graphics::ReleaseMeshes(std::span<const Mesh* const> kept) {
    MeshBuffers::ReleaseAll(kept);
}

bool Graphics::IsUploaded(const Mesh& mesh) {
    return MeshBuffers::IsUploaded(mesh);
}

bool Graphics::UploadAhead(std::span<const std::shared_ptr<Mesh>> meshes) {
    return MeshBuffers::UploadAhead(meshes);
}

Graphics::Statistics Graphics::LastFrame() {
    return Context::Statistics();
}

}  // namespace pelto
