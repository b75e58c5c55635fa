/*
 * Turns a JSON description into one mesh by recursion. AddPart reads a part over its inherited
 * style, builds the shape, adds the members to it and only then appends the placed copies to the
 * caller's mesh, so members are placed relative to their part. Depth, random stream and the
 * abandoned flag are shared by the whole recursion, and the flag is not cleared between builds.
 */
#include "platform/render/mesh/MeshBuilder.h"

namespace pelto {
namespace {

constexpr int DeepestNesting = 16;
constexpr size_t MostVertices = 1'000'000;

}  // namespace

Mesh MeshBuilder::Build(const Json& description) {
    Mesh mesh;
    AddPart(mesh, description, {});
    return mesh;
}

void MeshBuilder::AddPart(Mesh& mesh, const Json& json, const MeshStyle& inherited) {
    if (_abandoned) {
        return;
    }
    if (_depth == DeepestNesting) {
        _context.Complain("the mesh contains itself");
        // The flag also stops the parts still to come. Without it, a mesh that names itself twice
        // would go on branching at every level.
        _abandoned = true;
        return;
    }
    const MeshPart part = ReadPart(json, inherited);
    Mesh original = part.BuildShape();
    if (original.Vertices().empty() && part.mesh.empty() && !part.parts.IsArray()) {
        _context.Complain("the part has no shape, or one without size");
    }
    ++_depth;
    AddMembers(original, part);
    --_depth;
    AddCopies(mesh, std::move(original), part);
}

MeshPart MeshBuilder::ReadPart(const Json& json, const MeshStyle& inherited) {
    MeshPart part{.style = inherited};
    // Starts at 1 because the inherited shade is multiplied in after reading. A group at 0.8 and a
    // part at 0.5 give 0.4; a part that sets none gets 0.8, not 0.64.
    part.style.shade = 1;
    // A new color drops the inherited top, while a top given by the part itself is read later and
    // stays.
    if (json.Find("color")) {
        part.style.top.reset();
    }
    if (json.IsArray()) {
        part.parts = json;
    } else {
        FromJson(json, part, _context);
    }
    part.style.shade *= inherited.shade;
    return part;
}

void MeshBuilder::AddMembers(Mesh& group, const MeshPart& part) {
    for (size_t i = 0; i < part.parts.Items().size(); ++i) {
        const ReadContext::Scope list(_context, "parts");
        const ReadContext::Scope item(_context, i);
        AddPart(group, part.parts.Items()[i], part.style);
    }
    if (part.mesh.empty()) {
        return;
    }
    const auto file = Resources::FileNamed(Mesh::Folder, part.mesh);
    const auto description = file ? Resources::ReadJsonFile(*file) : std::nullopt;
    if (!description) {
        _context.Complain("no mesh is named " + part.mesh);
        return;
    }
    const ReadContext::Scope name(_context, part.mesh);
    AddPart(group, *description, part.style);
}

void MeshBuilder::AddCopies(Mesh& mesh, Mesh&& original, const MeshPart& part) {
    const std::vector<Mat4> places = part.copies.Expand(Compose(part.position, part.rotation, part.scale));
    // Checked before anything is appended: 500 copies of 3000 vertices would make 1.5 million and
    // are refused as a whole.
    if (places.size() > MeshCopies::Most ||
        mesh.Vertices().size() + places.size() * original.Vertices().size() > MostVertices) {
        _context.Complain("the part has too many copies");
        _abandoned = true;
        return;
    }
    // A group that stands alone is left out, as its members have inherited `vary` and apply it
    // themselves.
    const bool varies = part.style.vary > 0 && (places.size() > 1 || (part.mesh.empty() && part.parts.IsNull()));
    for (size_t copy = 0; copy < places.size(); ++copy) {
        const size_t first = mesh.Vertices().size();
        if (copy + 1 < places.size()) {
            mesh.Append(std::as_const(original), places[copy]);
        } else {
            mesh.Append(std::move(original), places[copy]);
        }
        const float brightness = varies ? 1 + _random.Range(-part.style.vary, part.style.vary) : 1;
        for (MeshVertex& vertex : std::span(mesh.EditVertices()).subspan(first)) {
            vertex.color *= brightness;
        }
    }
}

}  // namespace pelto
