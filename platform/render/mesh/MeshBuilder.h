#pragma once

#include "platform/base/Random.h"
#include "platform/render/mesh/MeshPart.h"

namespace pelto {

/// Turns a description into a mesh, part by part. What is wrong with it goes to the context, and the rest is built.
class MeshBuilder {
public:
    explicit MeshBuilder(ReadContext& context) : _context(context) {}

    Mesh Build(const Json& description);

private:
    void AddPart(Mesh& mesh, const Json& json, const MeshStyle& inherited);
    MeshPart ReadPart(const Json& json, const MeshStyle& inherited);
    void AddMembers(Mesh& group, const MeshPart& part);
    void AddCopies(Mesh& mesh, Mesh&& original, const MeshPart& part);

    ReadContext& _context;
    RandomStream _random;
    int _depth = 0;
    bool _abandoned = false;
};

}  // namespace pelto
