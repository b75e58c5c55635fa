#include "platform/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Fingerprint.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/gl/MeshBuffers.h"
#include "platform/render/gl/MeshShaders.h"

namespace pelto {
namespace {

/// The map's span changes only by this factor at a time, and its edges by whole texels, or shadows would shimmer.
constexpr float SpanStep = 1.2f;
constexpr float SmallestSpan = 4;
/// Texels left clear all round, so that whatever lies outside the map is lit.
constexpr int Margin = 2;
/// How far from a caster, in texels, the shading of a receiver may tell that it is there: the four taps, the linear
/// filter and the offset along the receiver's normal, with one to spare.
constexpr float ShadeBlurTexels = 5;

float ReachOf(const View& view) {
    constexpr float SteepestLook = 0.4f;
    return std::abs(view.position.z) / std::max(std::abs(view.forward.z), SteepestLook) +
           Lighting::Current().shadowDistance;
}

/// A box round what the camera sees up to `reach`, in the space that `transform` leads to.
Bounds SeenBox(const Camera& camera, float reach, const Mat4& transform) {
    Bounds box = Bounds::Around(transform * Vec4(camera.Position(), 1), {});
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = camera.ViewportToWorld({corner & 1, corner >> 1 & 1, corner & 4 ? reach : 0});
        box.Include(Vec3(transform * Vec4(point, 1)));
    }
    return box;
}

/// The lowest height of the solid things that take shadows.
float LowestReceiver(const DrawList& list) {
    float lowest = std::numeric_limits<float>::max();
    const auto include = [&](std::span<const MeshBatch> batches) {
        for (const MeshBatch& batch : batches) {
            if (std::ranges::any_of(batch.instances,
                                    [](const MeshInstance& instance) { return instance.shadowed > 0; })) {
                lowest = std::min(lowest, batch.bounds.min.y);
            }
        }
    };
    include(list.smallSolids);
    include(list.solid.list);
    include(list.outlined.list);
    return lowest;
}

}  // namespace

ShadowMap::ShadowMap()
    : _program(
          Gl::MakeProgram("", Concat(MeshShaders::Placement, MeshShaders::DepthVertex), MeshShaders::DepthFragment)) {
    glGenFramebuffers(1, &_framebuffer);
}

void ShadowMap::Resize(int size) {
    _size = size;
    glDeleteTextures(1, &_texture);
    _texture = Gl::MakeTexture(Gl::ShadowUnit, GL_TEXTURE_2D, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
}

std::optional<ShadowMap::Fit> ShadowMap::Render(const DrawList& list, const Camera& camera, const Quat& sunRotation,
                                                int size) {
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(sunRotation));
    const float reach = ReachOf(list.view);
    Bounds seen = SeenBox(camera, reach, toSun);
    seen.min.z = std::numeric_limits<float>::lowest();

    MeshBatches casters;
    std::optional<Bounds> used;
    std::vector<Shade> shades;
    const Vec3 sunward = sunRotation * Vec3(0, 0, -1);
    const float lowest = LowestReceiver(list);
    for (const DrawList::Caster& caster : list.casters) {
        const Bounds box = caster.bounds.Transformed(toSun);
        const bool near = list.view.DepthOf(caster.bounds.ClosestPoint(list.view.position)) < reach;
        if (near && box.Intersects(seen)) {
            casters.Add(*caster.mesh, MeshBatch::AllSlots, caster.instance, box);
            (used ? *used : used.emplace(box)).Include(box);
            // A shadow falls away from the sun, no lower than the lowest thing that could receive it.
            const float drop = std::max(caster.bounds.max.y - lowest, 0.0f);
            const float fall = sunward.y > 0.05f ? drop / sunward.y : std::numeric_limits<float>::max();
            const Bounds room{box.min, {box.max.x, box.max.y, box.max.z + fall}};
            shades.push_back(
                {Fingerprint().Add(caster.mesh).Add(caster.mesh->Revision()).Add(caster.instance).Value(), room});
        }
    }
    if (!used) {
        return std::nullopt;
    }
    const Bounds area{glm::max(used->min, seen.min), glm::min(used->max, seen.max)};
    const Vec2 needed = glm::max(Vec2(area.Size()) * 1.02f, SmallestSpan);
    const Vec2 span = glm::pow(Vec2(SpanStep), glm::ceil(glm::log(needed) / std::log(SpanStep)));
    const Vec2 texel = span / static_cast<float>(size);
    const Vec2 low = glm::floor((Vec2(area.Center()) - span / 2.0f) / texel) * texel;
    const Mat4 viewProjection =
        glm::orthoLH_NO(low.x, low.x + span.x, low.y, low.y + span.y, area.min.z - 1, area.max.z + 1) * toSun;

    if (size != _size) {
        Resize(size);
    }
    Draw(casters, viewProjection);
    const float texelSize = std::max(texel.x, texel.y);
    // A receiver samples the map a few texels about it, and a little off its surface.
    const float blur = ShadeBlurTexels * texelSize;
    for (Shade& shade : shades) {
        shade.room = {shade.room.min - blur,
                      Vec3(Vec2(shade.room.max) + blur, std::min(shade.room.max.z, seen.max.z) + blur)};
    }
    return Fit{Compose(Vec3(0.5f), {}, Vec3(0.5f)) * viewProjection, texelSize, reach, glm::mat4_cast(sunRotation),
               std::move(shades)};
}

void ShadowMap::Draw(MeshBatches& casters, const Mat4& viewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(Margin, Margin, _size - 2 * Margin, _size - 2 * Margin);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    glUseProgram(_program);
    glUniformMatrix4fv(glGetUniformLocation(_program, "uViewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    MeshBuffers::DrawTogether(casters.TakeSmall());
    for (const MeshBatch& batch : casters.list) {
        MeshBuffers::Draw(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace pelto
