/*
 * Builds meshes from JSON descriptions and checks what comes out: size, volume, colour, reported
 * problems, sections, and whether vertices can be dropped and built again. The tests own the
 * ReadContext that they pass to Describe, so that the problems found while reading can be looked
 * at afterwards. The signed volume from VolumeOf stands in for a look at the triangles, as one
 * number reacts to their direction, to a hole and to a wrong size.
 */
#include <cstring>

#include "platform/render/Mesh.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

using MeshTest = SceneTest;

std::shared_ptr<Mesh> Describe(std::string_view text, ReadContext& context) {
    context.strict = true;
    return Mesh::FromJson(Json::Parse(text).value(), context);
}

/// Negative when the triangles face inwards. The apex is off centre, so that a hole changes the result too.
float VolumeOf(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the point (7, 9, 11). In a closed mesh the choice of
    // that point cancels out of the sum. An apex in the plane of a missing triangle would hide the
    // hole, since that tetrahedron has no volume.
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Triangles()[i]].position - Vec3(7, 9, 11); };
    // Summed in double, as terms of opposite sign cancel and would leave more rounding error in a
    // float.
    double volume = 0;
    for (size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return static_cast<float>(volume);
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
    const struct {
        const char* description;
        Vec3 size;
        float volume;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", {1, 2, 3}, 6},
        {R"({"box": [2, 3, 2], "taper": 0.5, "bevel": 0})", {2, 3, 2}, 7},
        {R"({"cylinder": [1, 2], "sides": 48})", {2, 2, 2}, 2 * Pi},
        {R"({"cylinder": [1, 2], "sides": 48, "arc": 180})", {2, 2, 1}, Pi},
        {R"({"cone": [1, 3], "sides": 48, "bevel": 0, "pattern": "tiles"})", {2, 3, 2}, Pi},
        {R"({"sphere": [1, 2, 3], "sides": 48})", {2, 4, 6}, 8 * Pi},
        {R"({"capsule": [1, 4], "sides": 48})", {2, 4, 2}, 10 * Pi / 3},
        {R"({"torus": [2, 0.5], "sides": 64})", {5, 1, 5}, Pi * Pi},
        {R"({"lathe": [[0, 2], [1, 2], [1, 0], [0, 0]], "sides": 48})", {2, 2, 2}, 2 * Pi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", {2, 2, 2}, 6},
        {R"({"tube": [[0, 0, 0], [0, -3, 0]], "radius": 1, "sides": 48})", {2, 3, 2}, 3 * Pi},
        {R"({"rock": [2, 4, 2], "rough": 0, "flat": false, "sides": 32})", {2, 4, 2}, 8 * Pi / 3},
        {R"({"box": 1, "position": [2, 0, 1], "mirror": "xz"})", {5, 1, 3}, 4},
        {R"({"box": 1, "position": [2, 0, 0], "ring": {"count": 4}})", {5, 1, 5}, 4},
        {R"({"parts": [{"parts": [{"box": [1, 2, 3], "scale": [-1, 1, 1], "position": [1, 0, 0]}]}]})", {1, 2, 3}, 6},
        {R"({"mesh": "Cube", "scale": 2, "repeat": [{"count": 3, "step": [2, 0, 0]}, {"count": 2, "step": [0, 3, 0]}]})",
         {6, 5, 2},
         47},
    };
    for (const auto& [description, size, volume] : cases) {
        SCOPED_TRACE(description);
        ReadContext context;
        const auto mesh = Describe(description, context);
        EXPECT_TRUE(context.problems.empty());
        // The size may be off by 0.02 units and the volume by 2 percent. That leaves room for flat
        // sides: a circle of 48 sides has about 0.3 percent less area than a round one.
        EXPECT_LT(Distance(mesh->LocalBounds().Size(), size), 0.02f);
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.02f);
    }
}

TEST_F(MeshTest, PartsInheritTheStyleOfTheirGroup) {
    ReadContext context;
    const auto mesh = Describe(R"({"color": "#ff0000", "shade": 0.5, "bevel": 0, "parts": [
        {"box": 1}, {"mesh": "Sphere", "color": "#00ff00", "shade": 0.5, "slot": 1}]})",
                               context);

    ASSERT_EQ(mesh->SlotCount(), 2);
    // The group's shade takes its red to 0.5. The sphere replaces the colour but multiplies the
    // shade, 0.5 * 0.5 = 0.25. The indices of both slots point into one vertex list.
    EXPECT_EQ(mesh->Vertices()[mesh->Triangles(0)[0]].color, Vec3(0.5f, 0, 0));
    EXPECT_EQ(mesh->Vertices()[mesh->Triangles(1)[0]].color, Vec3(0, 0.25f, 0));
}

TEST_F(MeshTest, AFaultyDescriptionIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"box": 1}, {"box": 1, "colour": "red"}])", "parts[1]"},
        {R"({"color": "red"})", "no shape"},
        {R"({"extrude": [[0, 0], [0, 0], [0, 0]]})", "no shape"},
        {R"({"cylinder": [0, 0]})", "no shape"},
        {R"({"mesh": "Nothing"})", "Nothing"},
        {R"({"box": 1, "repeat": {"count": 2000000000}, "ring": {"count": 2000000000}})", "too many"},
    };
    // Only the first problem is compared, so the complaint has to lead the list. In the last case
    // each count fits a 32-bit int, but their product, 4e18, does not.
    for (const auto& [description, complaint] : cases) {
        ReadContext context;
        Describe(description, context);
        ASSERT_FALSE(context.problems.empty()) << description;
        EXPECT_NE(context.problems[0].find(complaint), std::string::npos) << context.problems[0];
    }
}

TEST_F(MeshTest, AWideMeshIsCutIntoShortSectionsThatKeepEachPartWhole) {
    ReadContext context;
    const auto wide =
        Describe(R"({"sphere": 1, "sides": 12, "scatter": {"count": 200, "area": [1000, 0, 10], "seed": 3}})", context);
    const auto one = Describe(R"({"sphere": 1, "sides": 12})", context);
    const size_t perSphere = one->Triangles().size();
    const std::vector<Mesh::Section>& sections = wide->Sections(0);
    ASSERT_GT(sections.size(), 4u);

    size_t next = 0;
    for (const Mesh::Section& section : sections) {
        // Both first and count are in indices, not triangles. Starting at 0 and adding up to the
        // size of the index list, the sections leave no gap and do not overlap.
        EXPECT_EQ(section.first, next) << "the sections follow one another";
        next += section.count;
        EXPECT_LT(section.bounds.Size().x, wide->LocalBounds().Size().x / 2);
    }
    EXPECT_EQ(next, wide->Triangles().size());
    for (size_t sphere = 0; sphere < wide->Triangles().size(); sphere += perSphere) {
        // A sphere takes the next perSphere indices. If they name one unbroken block of vertices,
        // highest minus lowest plus one is the vertex count of a single sphere; an index from
        // another sphere would widen the range.
        const auto [low, high] = std::ranges::minmax(std::span(wide->Triangles()).subspan(sphere, perSphere));
        EXPECT_EQ(high - low + 1, one->Vertices().size()) << "a sphere's triangles stay together";
    }
    EXPECT_EQ(one->Sections(0).size(), 1u);
    EXPECT_EQ(one->Sections(0).front().count, perSphere);
}

TEST_F(MeshTest, ALargeMeshThatNothingDrawsIsLetGoOfAndBuiltAgainAlike) {
    constexpr const char* Scenery =
        R"({"sphere": 1, "sides": 12, "pattern": "grass", "scatter": {"count": 300, "area": [80, 0, 20], "seed": 4}})";
    ReadContext context;
    const auto unused = Describe(Scenery, context);
    const auto drawn = Describe(Scenery, context);
    const auto small = Describe(R"({"box": 1})", context);
    const auto edited = Describe(Scenery, context);
    edited->SetPositions(std::vector<Vec3>{Vec3(1, 2, 3)});
    // With 300 spheres this asks for at least 55 vertices in each. Vertices and triangles are then
    // copied, not referenced, so that there is something to compare with once the mesh has let go
    // of its own.
    ASSERT_GE(unused->Vertices().size(), 16'384u);
    const std::vector<MeshVertex> vertices = unused->Vertices();
    const Mesh::Indices triangles = unused->Triangles();
    const Bounds bounds = unused->LocalBounds();

    const Mesh* const shown[] = {drawn.get()};
    Mesh::ForgetUnused(shown);

    EXPECT_TRUE(unused->IsForgotten());
    EXPECT_FALSE(drawn->IsForgotten());
    EXPECT_FALSE(small->IsForgotten());
    EXPECT_FALSE(edited->IsForgotten()) << "its description no longer tells its vertices";
    // The order matters: reading the bounds leaves the mesh forgotten, whereas asking for
    // Vertices() further down builds it again.
    EXPECT_EQ(unused->LocalBounds().min, bounds.min);
    EXPECT_EQ(unused->LocalBounds().max, bounds.max);
    EXPECT_TRUE(unused->IsForgotten()) << "its bounds are kept";
    ASSERT_EQ(unused->Vertices().size(), vertices.size());
    EXPECT_FALSE(unused->IsForgotten());
    // Compares bytes, so the rebuilt vertices must match to the last bit, with no tolerance.
    EXPECT_EQ(std::memcmp(unused->Vertices().data(), vertices.data(), vertices.size() * sizeof(MeshVertex)), 0);
    EXPECT_EQ(unused->Triangles(), triangles);
    EXPECT_EQ(edited->Vertices()[0].position, Vec3(1, 2, 3));

    Mesh::ForgetUnused(shown);
    const Mesh* const both[] = {drawn.get(), unused.get()};
    Mesh::ForgetUnused(both);
    // Nothing has asked for the vertices since the last ForgetUnused, so that call itself must
    // leave a mesh in its list built.
    EXPECT_FALSE(unused->IsForgotten()) << "a scene that draws it again has it built as it loads";
}

}  // namespace
}  // namespace pelto
