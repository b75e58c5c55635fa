#pragma once

#include <functional>

#include "platform/base/Fingerprint.h"
#include "platform/render/gl/Atlas.h"

namespace pelto {

/// Gathers a painter's triangles until the texture or the clipping changes.
class FlatBatch {
public:
    struct Vertex {
        Vec4 clip;
        Vec2 uv;
        /// For a glyph, the distance value of its edge and how steeply coverage rises there; zero for a picture.
        Vec2 edge;
        glm::u8vec4 color;  ///< Premultiplied.
    };

    FlatBatch();

    /// From a screen layer's pixels to the clip space. Without depth, so that a layer's elements may lie at any z.
    static Mat4 LayerToClip(const Vec2& size) { return Compose({-1, -1, 0}, {}, {2.0f / size, 0}); }

    Atlas atlas;

    GLuint Texture() const { return _texture; }
    void AddTriangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(GLuint texture, const std::array<Vertex, 4>& corners);
    void SetScissor(const std::optional<Rect>& pixels);
    /// Draws what has been gathered, with the depth, blending and clipping state as it now is; its own clipping, when
    /// it has some, in place of the last.
    void Flush();

    /// A place in what a layer draws: after its `backdrops`-th backdrop, and so many triangles after that.
    struct Place {
        int backdrops = 0;
        int triangles = 0;

        bool operator==(const Place&) const = default;
    };

    /// What a layer would have drawn.
    struct Tally {
        Fingerprint drawn;
        int backdrops = 0;                  ///< Marked.
        std::uint64_t beneathBackdrop = 0;  ///< What had been drawn when the last backdrop was marked.
        std::vector<std::uint64_t> after;   ///< What had been drawn at each triangle after it.
    };
    /// Until `EndTally`, only tells what it is asked to draw, and draws nothing.
    void StartTally();
    /// Leaves the clipping as it was at the start.
    Tally EndTally();

    /// A painter marks where a backdrop ends, which hides what was drawn before it.
    void MarkBackdrop();
    /// For a layer that is to be drawn: gathers nothing before `from`, and calls each of `calls` at its place once all
    /// before it has been drawn.
    void StartLayer(Place from, std::vector<std::pair<Place, std::function<void()>>> calls = {});
    /// Leaves the clipping unset.
    void EndLayer();

private:
    GLuint _program = 0;
    GLuint _layout = 0;
    GLuint _buffer = 0;
    GLuint _texture = 0;
    std::optional<glm::ivec4> _scissor;
    std::vector<Vertex> _vertices;
    std::optional<Tally> _tally;
    std::optional<glm::ivec4> _scissorBeforeTally;
    Place _place;  ///< Of the layer being drawn or tallied.
    Place _from;
    bool _skipping = false;
    std::vector<std::pair<Place, std::function<void()>>> _calls;

    void Arrive();
};

}  // namespace pelto
