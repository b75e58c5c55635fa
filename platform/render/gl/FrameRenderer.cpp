#include "platform/render/gl/FrameRenderer.h"

#include "platform/base/Assert.h"
#include "platform/base/Resettable.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/Painter.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/MeshBuffers.h"

namespace pelto {
namespace {

const ResetHook keepStillPictures([] { FrameRenderer::keepStillPictures = true; });

/// The bound framebuffer's pixels.
Bitmap ReadPixels() {
    Bitmap picture(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    }
    for (Bitmap::Pixel& pixel : picture.pixels) {
        pixel.a = 255;
    }
    return picture;
}

void Blit(GLuint from, GLuint to) {
    Gl::CopyColour(from, to, Screen::Width(), Screen::Height());
}

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

DrawList Gather(const Camera& camera) {
    DrawList list(camera.CurrentView());
    for (const Renderer* renderer : Roster<Renderer>::All()) {
        if (camera.Shows(renderer->Object().Layer())) {
            renderer->Submit(list);
        }
    }
    list.Sort();
    return list;
}

bool CanShareDraw(const MeshBatch& batch, const MeshBatch& next) {
    return next.mesh == batch.mesh && next.slot == batch.slot && next.bothSides == batch.bothSides &&
           next.sections == batch.sections;
}

}  // namespace

FrameRenderer& FrameRenderer::Instance() {
    static FrameRenderer renderer;
    return renderer;
}

FrameRenderer::FrameRenderer() {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool FrameRenderer::DrawToWindow() {
    const bool drawn = Draw(0);
    if constexpr (Log::AssertionsOn) {
        if (drawn && _check.IsDue(Context::Statistics())) {
            CheckLaidFrame();
        }
    }
    return drawn;
}

void FrameRenderer::ForgetWindow() {
    _inWindow = 0;
}

Bitmap FrameRenderer::DrawToBitmap() {
    Draw(_plain.Prepare(Screen::Width(), Screen::Height(), 0));
    return ReadPixels();
}

Bitmap FrameRenderer::ReadWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadPixels();
}

// What the window is about to show, beside the same frame drawn afresh.
void FrameRenderer::CheckLaidFrame() {
    const Graphics::Statistics drawn = Context::Statistics();
    const Bitmap laid = ReadWindow();
    const bool keep = std::exchange(keepStillPictures, false);
    const Bitmap fresh = DrawToBitmap();
    keepStillPictures = keep;
    _check.Compare(laid, fresh, drawn);
    Context::Statistics() = drawn;
}

bool FrameRenderer::Draw(GLuint destination) {
    LaidFrameCheck::HoldQuality();
    Context::Statistics() = {};
    MeshBuffers::ReleaseQueued();
    MeshBuffers::UploadWaiting();
    _flat.atlas.Trim();

    std::vector<Camera*> cameras = Roster<Camera>::All();
    BackdropPictures::Layers layers = Roster<ScreenLayer>::All();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::ranges::stable_sort(layers, {}, &ScreenLayer::DrawOrder);
    PrepareTargets(destination, cameras);
    _stillConsidered = false;

    const auto backdrop = _backdrops.Find(layers, cameras, keepStillPictures);
    const bool drawn = DrawLayers(layers, cameras, backdrop);
    // A frame that no camera could lay from the picture of what stood still, whether drawn or shown again, lets it go.
    if (!_stillConsidered) {
        _still.Drop();
        _stillWanted = false;
    }
    return drawn;
}

void FrameRenderer::PrepareTargets(GLuint destination, const std::vector<Camera*>& cameras) {
    const int samples = !cameras.empty() && cameras.front()->allowMSAA ? Quality::AntiAliasing() : 0;
    _destination = destination;
    _samples = samples > 1 ? samples : 0;
    Context::Statistics().samples = _samples;
    const bool throughOffscreen = destination == 0 && _samples == 0 && _stillWanted;
    if (_samples > 0) {
        _target = _multisampled.Prepare(Screen::Width(), Screen::Height(), samples);
    } else {
        _target = throughOffscreen ? _offscreen.Prepare(Screen::Width(), Screen::Height(), 0) : destination;
    }
    // A buffer that the frame has no use for gives its memory back, as after the quality has dropped.
    if (_samples == 0) {
        _multisampled.Release();
    }
    if (destination == 0) {
        KeepOffscreen(throughOffscreen);
    }
    if (destination == 0 && _samples == 0) {
        _plain.Release();
    }
}

// Whether a frame goes through the off-screen buffer follows whether the last could lay the picture of what stood
// still, which may change from one frame to the next while rubble settles. So the buffer is kept until the quality or
// the screen's size changes, or it has gone unused for a while.
void FrameRenderer::KeepOffscreen(bool used) {
    const std::uint64_t shape = Fingerprint().Add(Quality::DrawnLevel()).Add(Screen::Size()).Value();
    const bool reshaped = std::exchange(_offscreenShape, shape) != shape;
    _offscreenIdle = used ? 0 : _offscreenIdle + 1;
    if (!used && (reshaped || _offscreenIdle > OffscreenIdleFrames)) {
        _offscreen.Release();
    }
}

bool FrameRenderer::DrawLayers(BackdropPictures::Layers& layers, const std::vector<Camera*>& cameras,
                               BackdropPictures::Layers::iterator backdrop) {
    auto layer = layers.begin();
    FlatBatch::Place from;
    if (BackdropPictures::FramePicture* laid = _backdrops.Laid()) {
        Context::Statistics().keptBackdrop = true;
        Context::Statistics().keptOverBackdrop = _backdrops.LaysOver(*laid);
        // A window keeps what it was last shown, so a frame that shows the same need not be drawn nor presented.
        const std::uint64_t frame = _destination == 0 ? _backdrops.LaidFrame(*laid, layers.end()) : 0;
        if (frame != 0 && std::exchange(_inWindow, frame) == frame) {
            Context::Statistics().shownAgain = true;
            return false;
        }
        _target = _destination;
        _samples = 0;
        laid->Lay(_target);
        BindTarget();
        layer = backdrop;
        from = laid->place;
    } else {
        _inWindow = _destination == 0 ? 0 : _inWindow;
        BindTarget();
        ClearTo(Color::Black());
        for (const Camera* camera : cameras) {
            for (; layer != layers.end() && (*layer)->DrawOrder() < camera->depth; ++layer) {
                DrawLayer(**layer);
            }
            DrawCamera(*camera);
        }
        // Flat things have soft edges of their own, and are much cheaper to draw without samples.
        Resolve();
    }
    for (; layer != layers.end(); ++layer) {
        DrawLayer(**layer, layer == backdrop ? from : FlatBatch::Place{}, layer == backdrop);
    }
    return true;
}

void FrameRenderer::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

// Samples can be resolved only into a buffer of the very same format, which a window's seldom is.
void FrameRenderer::Resolve() {
    if (_target == _destination) {
        return;
    }
    GLuint from = _target;
    if (_samples > 0) {
        from = _plain.Prepare(Screen::Width(), Screen::Height(), 0);
        Blit(_target, from);
    }
    if (from != _destination) {
        Blit(from, _destination);
    }
    _target = _destination;
    _samples = 0;
    BindTarget();
}

void FrameRenderer::DrawCamera(const Camera& camera) {
    DrawList list = Gather(camera);
    const Sunlight sun = Sunlight::Current();
    const int shadowSize = sun.shadows ? Quality::Current().shadowMapSize : 0;
    const std::optional<ShadowMap::Fit> shadow =
        shadowSize > 0 ? _shadowMap.Render(list, camera, sun.rotation, shadowSize, keepStillPictures) : std::nullopt;
    _shading.Begin(list.view, sun, shadow, LampsOf(camera));

    BindTarget();
    glDepthMask(GL_TRUE);
    const bool laid = LayStillPicture(camera, list, shadow);
    if (!laid) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (camera.clear == CameraClear::Color) {
            ClearTo(camera.background);
        }
    }
    // A laid picture holds the sky, blended with the edges of what stands before it.
    DrawSolids(list, !laid && camera.clear == CameraClear::Sky);
    DrawBlended(list);
}

// In place of clearing the target, lays there the picture of what stood still, and leaves in the list only what moves.
// The first camera of a frame that starts afresh keeps one. Where a shadow has moved, what stands still is drawn anew.
bool FrameRenderer::LayStillPicture(const Camera& camera, DrawList& list, const std::optional<ShadowMap::Fit>& shadow) {
    if (!keepStillPictures || camera.clear == CameraClear::Depth || std::exchange(_stillConsidered, true)) {
        return false;
    }
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    Fingerprint setting;
    setting.Add(camera.Id()).Add(camera.clear).Add(camera.background).Add(_shading.Setting()).Add(screen);
    setting.Add(_samples);
    _stillWanted = _still.Consider(list, setting.Value(), camera.clear == CameraClear::Sky);
    _still.NoteShadows(shadow, list.view.viewProjection, screen);
    // Depths cannot be laid into a window's buffer.
    if (!_stillWanted || _target == 0) {
        return false;
    }
    if (_still.ShadowsMovedWidely(screen)) {
        _still.Spoil();
        return false;
    }
    StillPicture::Still still = _still.TakeStill(list);
    const GLuint picture = _still.Framebuffer(screen.x, screen.y);
    int& kept = Context::Statistics().keptPixels;
    kept = screen.x * screen.y;
    const bool drawnNow = !_still.IsDrawn();
    if (drawnNow) {
        DrawStill(camera, still, {{0, 0}, screen});
        _still.Drawn();
        kept = 0;
    }
    for (const StillPicture::Area& area : _still.TakeShaded()) {
        kept -= area.Pixels();
        DrawStill(camera, StillPicture::ShownIn(still, area, list.view.viewProjection, screen), area);
    }
    BindTarget();
    if (_samples == 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
        glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, screen.x, screen.y,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        BindTarget();
    } else if (!drawnNow) {
        LayWithSamples(camera, list, still);
    }
    return true;
}

// A picture drawn in this frame leaves the samples of what stands still in the target. Otherwise the picture is laid,
// and under what moves the still things are drawn afresh, sample by sample. The software rasteriser's scissor lets
// some samples of the pixels round each area through, where the picture is laid again. Where what moves covers much of
// the screen, as the title's clouds do, this still costs well under drawing the frame afresh.
void FrameRenderer::LayWithSamples(const Camera& camera, const DrawList& list, const StillPicture::Still& still) {
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    _pictureCopy.Draw(_still.Target());
    int& kept = Context::Statistics().keptPixels;
    std::vector<StillPicture::Area> rings;
    for (const StillPicture::Area& area : StillPicture::Moving(list, still, screen)) {
        kept = std::max(kept - area.Pixels(), 0);
        DrawStill(camera, StillPicture::ShownIn(still, area, list.view.viewProjection, screen), area, false);
        std::ranges::copy(area.Ring(screen), std::back_inserter(rings));
    }
    BindTarget();
    _pictureCopy.Draw(_still.Target(), rings, screen);
}

// Samples are drawn where they are kept, in the target, and the picture keeps only their blend, unless they are drawn
// only for the frame.
void FrameRenderer::DrawStill(const Camera& camera, const StillPicture::Still& still, const StillPicture::Area& area,
                              bool keep) {
    const GLuint picture = _still.Framebuffer(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _target : picture);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.low.x, area.low.y, area.high.x - area.low.x, area.high.y - area.low.y);
    // The last area's rims leave depths unwritable, and a clear heeds that. With samples, what the area held was the
    // last frame's, moving things and all, and the still ones drawn over it would show only where they came nearer.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera.clear == CameraClear::Color) {
        ClearTo(camera.background);
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _shading.DrawTogether(still.small);
    DrawBatches(still.solid, true);
    if (camera.clear == CameraClear::Sky) {
        DrawSky();
    }
    DrawOutlined(still.outlined, still.rims);
    if (_samples > 0 && keep) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture);
        glBlitFramebuffer(area.low.x, area.low.y, area.high.x, area.high.y, area.low.x, area.low.y, area.high.x,
                          area.high.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glDisable(GL_SCISSOR_TEST);
}

LampChoice& FrameRenderer::LampsOf(const Camera& camera) {
    std::erase_if(_lampChoices, [](const auto& choice) { return !choice.first.IsAlive(); });
    const auto known = std::ranges::find(_lampChoices, camera.Id(), &std::pair<EntityId, LampChoice>::first);
    return known != _lampChoices.end() ? known->second : _lampChoices.emplace_back(camera.Id(), LampChoice()).second;
}

void FrameRenderer::DrawBatches(const MeshBatches& batches, bool hides) {
    glDepthMask(hides);
    for (const MeshBatch& batch : batches.list) {
        _shading.Draw(batch);
    }
}

void FrameRenderer::DrawSolids(const DrawList& list, bool sky) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    _shading.DrawTogether(list.smallSolids);
    DrawBatches(list.solid, true);
    if (sky) {
        DrawSky();
    }
    DrawOutlined(list.outlined, list.rims);
}

// Inside its outline a mesh covers its own rim, so the rim's copies are kept out of there by the stencil: on the map a
// dozen castles would otherwise shade their whole area a dozen times over for nothing.
void FrameRenderer::DrawOutlined(const MeshBatches& outlined, const MeshBatches& rims) {
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits == 0) {
        DrawBatches(rims, false);
        DrawBatches(outlined, true);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawBatches(outlined, true);
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DrawBatches(rims, false);
    glDisable(GL_STENCIL_TEST);
}

void FrameRenderer::DrawSky() {
    constexpr int Bands = 8;
    const Lighting& lighting = Lighting::Current();
    const auto at = [&](float x, int band) -> Painter::SpaceVertex {
        const float climb = std::max(0.0f, static_cast<float>(band) / Bands);
        const float height = band < 0 ? 0 : std::lerp(lighting.horizon, 1.0f, climb);
        return {{x, height * 2 - 1, 1}, {}, Lerp(lighting.skyHorizon, lighting.skyTop, climb * (1.6f - 0.6f * climb))};
    };
    Painter painter(_flat, Mat4(1), Screen::Size());
    for (int band = -1; band < Bands; ++band) {
        painter.DrawQuad(nullptr, 0, {at(-1, band), at(1, band), at(1, band + 1), at(-1, band + 1)});
    }
    _flat.Flush();
}

void FrameRenderer::DrawBlended(DrawList& list) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    bool onTop = false;
    for (auto item = list.blended.begin(); item != list.blended.end(); ++item) {
        if (!onTop && item->renderer->sortingLayer == SortingLayer::Message) {
            _flat.Flush();
            glDisable(GL_DEPTH_TEST);
            onTop = true;
        }
        if (!item->batch.mesh) {
            Painter painter(_flat, list.view.viewProjection, Screen::Size());
            item->renderer->Paint(painter, list.view);
            continue;
        }
        MeshBatch& batch = item->batch;
        for (; item + 1 != list.blended.end() && CanShareDraw(batch, item[1].batch); ++item) {
            batch.instances.push_back(item[1].batch.instances.front());
            batch.bounds.Include(item[1].batch.bounds);
        }
        _flat.Flush();
        _shading.Draw(batch);
    }
    _flat.Flush();
}

void FrameRenderer::DrawLayer(ScreenLayer& layer, FlatBatch::Place from, bool backdrop) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    BackdropPictures::Takes takes;
    if (backdrop) {
        takes = _backdrops.TakesFrom(from, _target, [this] { BindTarget(); });
    }
    _flat.StartLayer(from, std::move(takes));
    const Vec2 size = Screen::Size();
    Painter painter(_flat, FlatBatch::LayerToClip(size), size);
    layer.Draw(painter);
    _flat.Flush();
    _flat.EndLayer();
}

}  // namespace pelto
