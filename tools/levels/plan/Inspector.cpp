/*
 * Checks a finished plan without running the physics. The constructor first works out who is
 * linked to whom and what each part rests on; Run then looks at room and support part by part.
 * Only if that finds nothing does it pass weights down the stacks to look for parts that would
 * tip. Complaints gather in one list, at most one for each source line.
 */
#include "tools/levels/plan/Inspector.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace pelto::maker {
namespace {

/// The game removes a block whose centre is above this height.
constexpr float Ceiling = 60;
/// How far inside its supports a load must bear; nearer the edge, the first tremor tips it.
constexpr float BalanceMargin = 0.1f;
// The same -1 that joints and ties use for an end without a part, so their ends can serve as link
// ids unchanged.
constexpr int World = -1;

/// A patch on which a part rests.
struct Bearing {
    int support;
    Box patch;
};

/// A weight, and where it bears down.
struct Load {
    float mass = 0;
    Vec3 moment{0};

    // Summing mass times position lets loads be added in any order. A mass of 2 at x 0 and one of
    // 1 at x 3 give a moment of 3, and so a centre at x 1. Centre needs a mass other than zero.
    void Add(float extra, Vec3 point) {
        mass += extra;
        moment += extra * point;
    }
    Vec3 Centre() const { return moment / mass; }
};

std::string Rounded(float number) {
    std::ostringstream text;
    // Adding zero turns a rounded -0 into 0, so that -0.001 is not printed as "-0".
    text << std::round(number * 100) / 100 + 0.0f;
    return text.str();
}

std::string Describe(const Part& part) {
    const Box& box = part.box;
    return part.kind->name + " (x " + Rounded(box.min.x) + ".." + Rounded(box.max.x) + ", y " + Rounded(box.min.y) +
           ".." + Rounded(box.max.y) + ", z " + Rounded(box.min.z) + ".." + Rounded(box.max.z) + ")";
}

bool Overlap(const Part& a, const Part& b) {
    for (const Box& first : a.Solids()) {
        for (const Box& second : b.Solids()) {
            // Boxes overlap only if they share more than the tolerance along all three axes; a
            // block resting on another shares about nothing in y. Comparing solids lets a part
            // stand in the opening of an arch.
            if (const Vec3 shared = first.Shared(second).Size(); std::min({shared.x, shared.y, shared.z}) > Tolerance) {
                return true;
            }
        }
    }
    return false;
}

float Area(const Box& patch) {
    return patch.Size().x * patch.Size().z;
}

class Inspection {
public:
    explicit Inspection(const Plan& plan) : _plan(plan) {
        for (const Joint& joint : plan.joints) {
            Link(joint.from, joint.to);
        }
        for (const Tie& tie : plan.ties) {
            Link(tie.from, tie.to);
        }
        for (const Part& part : plan.parts) {
            _bearings[part.id] = FindBearings(part);
        }
    }

    std::vector<SourceError> Run() {
        for (const Part& part : _plan.parts) {
            CheckRoom(part);
            CheckSupport(part);
        }
        if (_errors.empty()) {
            CheckBalance();
        }
        return _errors;
    }

private:
    void Link(int a, int b) {
        _links[a].push_back(b);
        _links[b].push_back(a);
    }

    std::vector<Bearing> FindBearings(const Part& part) const {
        std::vector<Bearing> bearings;
        if (part.box.min.y < Tolerance) {
            bearings.push_back({World, part.box});
        }
        for (const Part& other : _plan.parts) {
            // This also keeps a part from bearing on itself, as Plan::Add refuses parts thinner
            // than the tolerance.
            if (std::abs(other.box.max.y - part.box.min.y) > Tolerance) {
                continue;
            }
            for (const Box& solid : part.Solids()) {
                // The height test drops the span of an arch, whose underside is far above the
                // support, so just the legs bear. The supporter's whole box will do, because the
                // top of an arch is solid from end to end.
                if (const Box patch = solid.Shared(other.box);
                    patch.Size().x > Tolerance && patch.Size().z > Tolerance && patch.Size().y > -Tolerance) {
                    bearings.push_back({other.id, patch});
                }
            }
        }
        return bearings;
    }

    void CheckRoom(const Part& part) {
        if (part.box.Centre().y > Ceiling) {
            Report(part, "is above the top of the world, at " + Rounded(Ceiling));
        }
        if (part.loose || part.IsTilted()) {
            return;
        }
        if (part.box.min.y < -Tolerance && !part.kind->fixed) {
            Report(part, "is sunk into the ground");
        }
        for (const Part& other : _plan.parts) {
            // Parts lie in order of id, so stopping here compares each pair once and blames the
            // later part.
            if (other.id == part.id) {
                return;
            }
            const bool exempt = other.loose || other.IsTilted() || (part.kind->fixed && other.kind->fixed);
            if (!exempt && Overlap(part, other) && !_plan.AreJoined(part, other)) {
                Report(part, "overlaps " + Describe(other) + " of line " + std::to_string(other.line));
            }
        }
    }

    void CheckSupport(const Part& part) {
        if (std::set<int> visited; !IsHeldUp(part.id, visited)) {
            Report(part, "has nothing under it");
        }
    }

    // Searches the linked parts until one is held up; `visited` ends the search where links form a
    // ring. Resting on a floating part counts as support here, since that part gets its own
    // complaint. World must be tested first, as it has no entry in the plan.
    bool IsHeldUp(int id, std::set<int>& visited) {
        if (id == World || !_bearings[id].empty() || _plan.ById(id).loose || _plan.ById(id).kind->fixed) {
            return true;
        }
        return visited.insert(id).second &&
               std::ranges::any_of(_links[id], [&](int other) { return IsHeldUp(other, visited); });
    }

    /// Passes the weight down from the top, and checks that each part bears down within its supports.
    void CheckBalance() {
        std::vector<const Part*> topDown;
        for (const Part& part : _plan.parts) {
            topDown.push_back(&part);
        }
        // A support starts lower than what it carries, so in this order a part has received its
        // whole load before it is judged and passes it on.
        std::ranges::stable_sort(topDown, std::greater(), [](const Part* part) { return part->box.min.y; });
        for (const Part* part : topDown) {
            if (part->kind->fixed || part->loose || _bearings[part->id].empty()) {
                continue;
            }
            // The reference stays valid while PassDown adds entries, because a map does not move
            // its elements.
            Load& load = _loads[part->id];
            load.Add(part->Mass(), part->box.Centre());
            // Linked parts are not judged, but their weight still goes down to what they rest on.
            if (_links[part->id].empty() && !IsBalanced(*part, load.Centre())) {
                Report(*part, "would tip over: with its load it bears down at x " + Rounded(load.Centre().x) + ", z " +
                                  Rounded(load.Centre().z) + ", beyond what holds it up");
            }
            PassDown(load, _bearings[part->id]);
        }
    }

    bool IsBalanced(const Part& part, Vec3 centre) {
        Box span = _bearings[part.id].front().patch;
        for (const Bearing& bearing : _bearings[part.id]) {
            span = span.Joined(bearing.patch);
        }
        // The span covers the gap between supports too: patches at x 0..1 and 6..7 allow a centre
        // from 0.1 to 6.9. A span narrower than twice the margin turns inside out and holds
        // nothing.
        span = span.Inset(BalanceMargin, BalanceMargin);
        return centre.x >= span.min.x && centre.x <= span.max.x && centre.z >= span.min.z && centre.z <= span.max.z;
    }

    void PassDown(const Load& load, const std::vector<Bearing>& bearings) {
        float area = 0;
        for (const Bearing& bearing : bearings) {
            area += Area(bearing.patch);
        }
        for (const Bearing& bearing : bearings) {
            // With a single support the true centre is kept, so an overhang still counts further
            // down. With several, each takes a share by area at the middle of its patch: areas of
            // 1 and 3 split a mass of 8 into 2 and 6.
            const Vec3 point = bearings.size() == 1 ? load.Centre() : bearing.patch.Centre();
            _loads[bearing.support].Add(load.mass * Area(bearing.patch) / area, point);
        }
    }

    /// One complaint a line is enough: the rest usually follow from it.
    void Report(const Part& part, const std::string& problem) {
        if (std::ranges::find(_errors, part.line, &SourceError::line) == _errors.end()) {
            _errors.emplace_back(part.line, Describe(part) + " " + problem);
        }
    }

    const Plan& _plan;
    std::map<int, std::vector<int>> _links;
    std::map<int, std::vector<Bearing>> _bearings;
    std::map<int, Load> _loads;
    std::vector<SourceError> _errors;
};

}  // namespace

std::vector<SourceError> Inspect(const Plan& plan) {
    return Inspection(plan).Run();
}

}  // namespace pelto::maker
