/*
 * Gathers triangles that share a texture and a scissor, and draws them in one call when either
 * changes or a flush is asked for. While a tally is open, the same calls only feed a fingerprint.
 * Places are counted alike in both modes, even for skipped triangles, so a place found by tallying
 * a layer holds when the layer is drawn.
 */
#include "platform/render/gl/FlatBatch.h"

#include <utility>

#include "platform/render/gl/Context.h"

namespace pelto {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec4 aTexel;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
flat out vec2 vEdge;
out vec4 vColor;

void main() {
    gl_Position = aClip;
    vUv = aTexel.xy;
    vEdge = aTexel.zw;
    vColor = aColor;
}
)";

// With a steepness above zero, alpha is a distance: for edge 0.5 and steepness 8, alpha 0.5 gives
// coverage 0.5 and 0.5625 gives 1. Colours are premultiplied, so coverage scales all four
// channels.
constexpr std::string_view FragmentShader = R"(
uniform mediump sampler2D uAtlas;
in vec2 vUv;
flat in vec2 vEdge;
in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 texel = texture(uAtlas, vUv);
    oColor = vColor * (vEdge.y > 0.0 ? vec4(clamp((texel.a - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0)) : texel);
}
)";

}  // namespace

FlatBatch::FlatBatch() : _program(Gl::MakeProgram("", VertexShader, FragmentShader)), _buffer(Gl::MakeBuffer()) {
    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::Attribute(0, 4, sizeof(Vertex), offsetof(Vertex, clip));
    // Four floats from uv on take in edge too, so the two must stay adjacent in Vertex.
    Gl::Attribute(1, 4, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
}

void FlatBatch::AddTriangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
    ++_place.triangles;
    if (_tally) {
        // No clipping counts as -1, which cannot match a real scissor, whose width and height are
        // at least 0.
        _tally->drawn.Add(texture).Add(_scissor.value_or(glm::ivec4(-1))).Add(a).Add(b).Add(c);
        _tally->after.push_back(_tally->drawn.Value());
        return;
    }
    // Tested before Arrive, so with a start at {0, 2} the second triangle is still dropped and the
    // third is the first gathered.
    if (!_skipping) {
        _vertices.insert(_vertices.end(), {a, b, c});
    }
    Arrive();
}

void FlatBatch::AddQuad(GLuint texture, const std::array<Vertex, 4>& corners) {
    AddTriangle(texture, corners[0], corners[1], corners[2]);
    AddTriangle(texture, corners[0], corners[2], corners[3]);
}

void FlatBatch::SetScissor(const std::optional<Rect>& pixels) {
    std::optional<glm::ivec4> scissor;
    if (pixels) {
        const Vec2 corner = glm::round(pixels->min);
        // Edges are rounded, not the size: 10.4 to 20.6 gives 10 and a width of 11. OpenGL rejects
        // negative sizes, hence the floor at 0.
        scissor = glm::ivec4(corner, glm::max(glm::round(pixels->max) - corner, 0.0f));
    }
    if (scissor != _scissor) {
        Flush();
        _scissor = scissor;
    }
}

void FlatBatch::StartTally() {
    Flush();
    _tally.emplace();
    _place = {};
    _scissorBeforeTally = _scissor;
}

FlatBatch::Tally FlatBatch::EndTally() {
    Flush();
    _scissor = _scissorBeforeTally;
    return *std::exchange(_tally, std::nullopt);
}

void FlatBatch::MarkBackdrop() {
    Flush();
    _place = {_place.backdrops + 1, 0};
    if (_tally) {
        _tally->backdrops = _place.backdrops;
        _tally->beneathBackdrop = _tally->drawn.Value();
        // Only triangles after the last backdrop stay listed, though their values still cover all
        // drawn before.
        _tally->after.clear();
        return;
    }
    Arrive();
}

void FlatBatch::StartLayer(Place from, std::vector<std::pair<Place, std::function<void()>>> calls) {
    Flush();
    _place = {};
    _from = from;
    _skipping = from != Place{};
    _calls = std::move(calls);
}

void FlatBatch::EndLayer() {
    // Calls whose place was not reached are dropped here.
    StartLayer({});
    SetScissor(std::nullopt);
}

void FlatBatch::Arrive() {
    _skipping = _skipping && _place != _from;
    for (auto& [place, call] : _calls) {
        if (place == _place && call) {
            Flush();
            // Emptied before it runs, so a call runs at most once.
            std::exchange(call, nullptr)();
        }
    }
}

void FlatBatch::Flush() {
    if (_vertices.empty()) {
        return;
    }
    // Without a scissor of its own, the batch leaves the caller's test on, which keeps a sky drawn
    // for one area inside it.
    if (_scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(_scissor->x, _scissor->y, _scissor->z, _scissor->w);
    }
    glDisable(GL_CULL_FACE);
    glUseProgram(_program);
    glBindVertexArray(_layout);
    Gl::BindTexture(Gl::AtlasUnit, GL_TEXTURE_2D, _texture);
    Gl::Upload<Vertex>(GL_ARRAY_BUFFER, _buffer, _vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    if (_scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    Context::CountDraw(_vertices.size() / 3);
    _vertices.clear();
}

}  // namespace pelto
