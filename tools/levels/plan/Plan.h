#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "level/file/BombBlockJsonData.h"
#include "level/file/JointJsonData.h"
#include "tools/levels/plan/Box.h"
#include "tools/levels/plan/Catalogue.h"
#include "tools/levels/plan/Style.h"

namespace pelto::maker {

/// Faces this close together touch; boxes that share less than this do not overlap.
constexpr float Tolerance = 0.02f;

/// One object of a castle.
struct Part {
    const BlockKind* kind = nullptr;
    int id = 0;
    int line = 0;
    Box box;                ///< As it stands in the castle, `tilt` aside.
    bool sideways = false;  ///< Given a quarter turn about y, so that its width runs along z.
    Vec3 tilt{0};           ///< Degrees, about its centre.
    bool loose = false;     ///< Exempt from inspection.
    CastleBlockJsonData record;
    BombBoxJsonData bomb;

    bool IsTilted() const { return tilt != Vec3(0); }
    float Mass() const;
    /// The boxes that its collider fills.
    std::vector<Box> Solids() const;
};

/// A weld or hinge between two parts, or between one and the world.
struct Joint {
    int from = -1;
    int to = -1;
    Vec3 point{0};
    FixedJointActorJsonData settings;
    bool showsAxle = false;
};

/// A rope between two parts; an end with no part is tied to the spot where it is.
struct Tie {
    int from = -1;
    int to = -1;
    Vec3 fromPoint{0};
    Vec3 toPoint{0};
};

/// Everything that one castle is made of, as geometry. Parts keep their addresses while more are added.
class Plan {
public:
    /// Ids are unique across a level, so each castle starts where the last one stopped.
    explicit Plan(int firstId) : _firstId(firstId) {}

    std::deque<Part> parts;
    std::deque<Joint> joints;
    std::vector<Tie> ties;
    std::vector<BGDecorJsonData> decorations;

    Part& Add(const BlockKind& kind, const Box& box, const Style& style, int line);
    const Part& ById(int id) const { return parts[static_cast<size_t>(id - _firstId)]; }
    int NextId() const { return _firstId + static_cast<int>(parts.size()); }

    /// Null stands for the world, and so does fixed scenery.
    Joint& Weld(const Part& part, const Part* holder, Vec3 point);
    Joint& Hinge(const Part& part, const Part* holder, Vec3 point);
    void Rope(const Part* from, Vec3 fromPoint, const Part* to, Vec3 toPoint);
    /// Welds a part to every building block laid before it that it touches. False when it touches none.
    bool WeldToNeighbours(const Part& part);
    bool AreJoined(const Part& a, const Part& b) const;

    /// The building block closest to a point, among those with ids from `first` up to but not including `end`.
    const Part* Nearest(Vec3 point, int first, int end) const;
    /// The height of the ground or of the hill at `x`.
    float GroundLevel(float x, float z) const;

private:
    int _firstId;
};

}  // namespace pelto::maker
