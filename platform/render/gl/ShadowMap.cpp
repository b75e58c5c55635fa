#include "platform/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <unordered_set>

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

/// A solid thing that takes shadows, or a part of a wide one: where the sun sees it, and its lowest height.
struct Receiver {
    Vec2 low;
    Vec2 high;
    float lowest;
};

/// A wide mesh's slot in cells across its own x and z, each the box round the triangles over it, so that a shadow is
/// not thought to fall as deep as the lowest point of the whole of a landscape.
std::vector<Bounds> Cells(const Mesh& mesh, int slot) {
    constexpr int Across = 16;
    const Bounds whole = mesh.LocalBounds();
    const Vec3 size = glm::max(whole.Size(), Vec3(1e-6f));
    const auto cellOf = [&](float value, int axis) {
        return std::clamp(static_cast<int>((value - whole.min[axis]) / size[axis] * Across), 0, Across - 1);
    };
    std::vector<std::optional<Bounds>> cells(Across * Across);
    const Mesh::Indices& indices = mesh.Triangles(slot);
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Bounds triangle = Bounds::Around(vertices[indices[i]].position, {});
        triangle.Include(vertices[indices[i + 1]].position);
        triangle.Include(vertices[indices[i + 2]].position);
        for (int z = cellOf(triangle.min.z, 2); z <= cellOf(triangle.max.z, 2); ++z) {
            for (int x = cellOf(triangle.min.x, 0); x <= cellOf(triangle.max.x, 0); ++x) {
                std::optional<Bounds>& cell = cells[z * Across + x];
                cell ? cell->Include(triangle) : void(cell.emplace(triangle));
            }
        }
    }
    std::vector<Bounds> filled;
    for (const std::optional<Bounds>& cell : cells) {
        if (cell) {
            filled.push_back(*cell);
        }
    }
    return filled;
}

/// Every solid thing that takes shadows; a wide mesh by its cells, which `cells` keeps by the mesh's revision while it
/// is drawn.
std::vector<Receiver> Receivers(const DrawList& list, const Mat4& toSun,
                                std::unordered_map<std::uint64_t, std::vector<Bounds>>& cells) {
    std::vector<Receiver> receivers;
    std::unordered_set<std::uint64_t> used;
    const auto add = [&](const Bounds& world) {
        const Bounds box = world.Transformed(toSun);
        receivers.push_back({Vec2(box.min), Vec2(box.max), world.min.y});
    };
    const auto include = [&](std::span<const MeshBatch> batches) {
        for (const MeshBatch& batch : batches) {
            const bool wide = batch.slot != MeshBatch::AllSlots && batch.mesh->Sections(batch.slot).size() > 1;
            for (const MeshInstance& instance : batch.instances) {
                if (instance.shadowed <= 0) {
                    continue;
                }
                if (!wide) {
                    add(batch.instances.size() == 1 ? batch.bounds
                                                    : batch.mesh->LocalBounds().Transformed(instance.Matrix()));
                    continue;
                }
                const std::uint64_t key = Fingerprint().Add(batch.mesh->Revision()).Add(batch.slot).Value();
                auto known = cells.find(key);
                if (known == cells.end()) {
                    known = cells.emplace(key, Cells(*batch.mesh, batch.slot)).first;
                }
                for (const Bounds& cell : known->second) {
                    add(cell.Transformed(instance.Matrix()));
                }
                used.insert(key);
            }
        }
    };
    include(list.smallSolids);
    include(list.solid.list);
    include(list.outlined.list);
    std::erase_if(cells, [&](const auto& cell) { return !used.contains(cell.first); });
    return receivers;
}

/// The lowest height of what could take the shadow of a caster that the sun sees in `box`, or none.
std::optional<float> LowestUnder(std::span<const Receiver> receivers, const Bounds& box) {
    std::optional<float> lowest;
    for (const Receiver& receiver : receivers) {
        if (glm::all(glm::lessThanEqual(receiver.low, Vec2(box.max))) &&
            glm::all(glm::lessThanEqual(Vec2(box.min), receiver.high))) {
            lowest = std::min(lowest.value_or(receiver.lowest), receiver.lowest);
        }
    }
    return lowest;
}

}  // namespace

ShadowMap::ShadowMap()
    : _program(
          Gl::MakeProgram("", Concat(MeshShaders::Placement, MeshShaders::DepthVertex), MeshShaders::DepthFragment)) {
    glGenFramebuffers(1, &_framebuffer);
    glGenFramebuffers(1, &_stillFramebuffer);
}

void ShadowMap::Resize(int size) {
    _size = size;
    _stillDrawn = 0;
    glDeleteTextures(1, &_stillTexture);
    _stillTexture = Gl::MakeTexture(Gl::ShadowUnit, GL_TEXTURE_2D, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glBindFramebuffer(GL_FRAMEBUFFER, _stillFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _stillTexture, 0);
    // The map itself is bound last, where the shading looks for it.
    glDeleteTextures(1, &_texture);
    _texture = Gl::MakeTexture(Gl::ShadowUnit, GL_TEXTURE_2D, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
}

std::optional<ShadowMap::Fit> ShadowMap::Render(const DrawList& list, const Camera& camera, const Quat& sunRotation,
                                                int size, bool keep) {
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(sunRotation));
    const float reach = ReachOf(list.view);
    Bounds seen = SeenBox(camera, reach, toSun);
    seen.min.z = std::numeric_limits<float>::lowest();

    MeshBatches stillCasters;
    MeshBatches movingCasters;
    Fingerprint still;
    std::unordered_set<std::uint64_t> casters;
    std::optional<Bounds> used;
    std::vector<Shade> shades;
    std::vector<Bounds> sunBoxes;  ///< Of the shades' casters.
    for (const DrawList::Caster& caster : list.casters) {
        const Bounds box = caster.bounds.Transformed(toSun);
        const bool near = list.view.DepthOf(caster.bounds.ClosestPoint(list.view.position)) < reach;
        if (near && box.Intersects(seen)) {
            const std::uint64_t print =
                Fingerprint().Add(caster.mesh).Add(caster.mesh->Revision()).Add(caster.instance).Value();
            const bool stood = keep && _lastCasters.contains(print);
            (stood ? stillCasters : movingCasters).Add(*caster.mesh, MeshBatch::AllSlots, caster.instance, box);
            if (stood) {
                still.Add(print);
            }
            casters.insert(print);
            (used ? *used : used.emplace(box)).Include(box);
            shades.push_back({print, caster.bounds});
            sunBoxes.push_back(box);
        }
    }
    _lastCasters = std::move(casters);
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
    // The depths of what stood still are drawn only when they change, and those of what moves over a copy of them.
    const std::uint64_t stillDrawn = still.Add(viewProjection).Value();
    if (!keep) {
        _stillDrawn = 0;
    } else if (stillDrawn != _stillDrawn) {
        Draw(stillCasters, viewProjection, _stillFramebuffer, true);
        _stillDrawn = stillDrawn;
    }
    if (keep) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
        glBlitFramebuffer(0, 0, _size, _size, 0, 0, _size, _size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    Draw(movingCasters, viewProjection, _framebuffer, !keep);
    const float texelSize = std::max(texel.x, texel.y);
    // A receiver samples the map a few texels about it, and a little off its surface.
    const float blur = ShadeBlurTexels * texelSize;
    const Vec3 sunward = sunRotation * Vec3(0, 0, -1);
    const std::vector<Receiver> receivers = Receivers(list, toSun, _cells);
    for (size_t i = 0; i < shades.size(); ++i) {
        // A shadow falls away from the sun, no lower than the lowest thing that could take it, nor further than the
        // camera sees.
        Shade& shade = shades[i];
        const Bounds& sunBox = sunBoxes[i];
        shade.box = {shade.box.min - blur, shade.box.max + blur};
        const float top = shade.box.max.y;
        const std::optional<float> lowest = LowestUnder(receivers, {sunBox.min - blur, sunBox.max + blur});
        shade.floor = lowest ? std::min(*lowest - blur, top) : top;
        const float fall = sunward.y > 0.05f ? (top - shade.floor) / sunward.y : std::numeric_limits<float>::max();
        shade.fall = -sunward * std::clamp(seen.max.z - sunBox.max.z, 0.0f, fall);
    }
    return Fit{Compose(Vec3(0.5f), {}, Vec3(0.5f)) * viewProjection, texelSize, reach, std::move(shades)};
}

void ShadowMap::Draw(MeshBatches& casters, const Mat4& viewProjection, GLuint framebuffer, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, _size, _size);
    glDepthMask(GL_TRUE);
    if (clear) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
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
