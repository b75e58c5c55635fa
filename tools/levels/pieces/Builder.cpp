/*
 * Turns the statements of a castle into pieces, and through them into parts of the plan. Copies
 * makes the jobs of a line, Locate gives a job its site, and Build looks its word up in the table
 * of constructions or takes it for a single block, then sees to the lines under it. Named pieces
 * are remembered, so a line can refer only to what has been built before it. Constructions call
 * back into the Builder to lay parts, stack layers and find names.
 */
#include "tools/levels/pieces/Builder.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "tools/levels/pieces/Pieces.h"

namespace pelto::maker {

namespace {

/// The width that `_` keeps free in a row of things.
constexpr float BlankWidth = 1.6f;
/// How far what is welded to a roof's point sinks into it.
constexpr float PointDepth = 0.6f;

struct Construction {
    std::string_view word;
    Piece (*build)(Builder&, const Job&);
    bool placesChildren = false;  ///< It sees to the lines under it itself.
};

// Gives the member function the signature that the table needs.
Piece BuildTower(Builder& builder, const Job& job) {
    return builder.Stack(job);
}

// Lays no parts and has no height, but still yields a piece, so that lines under a group find a
// place to stand.
Piece BuildNothing(Builder&, const Job& job) {
    return Piece::Solid(job.site.Rise(0));
}

// A word that is not in this table is taken for a kind of block.
constexpr Construction Constructions[] = {
    {"tower", BuildTower, true},
    {"room", BuildRoom},
    {"gate", BuildRoom},
    {"windows", BuildRoom},
    {"arches", BuildArches},
    {"wall", BuildWall},
    {"floor", BuildFloor},
    {"balcony", BuildBalcony},
    {"battlements", BuildBattlements},
    {"roof", BuildRoof},
    {"cone", BuildRoof},
    {"hill", BuildHill},
    {"bridge", BuildBridge},
    {"ropebridge", BuildRopeBridge},
    {"rope", BuildRope},
    {"mill", BuildMill},
    {"sails", BuildSails},
    {"crane", BuildCrane},
    {"balloon", BuildBalloon},
    {"airship", BuildAirship, true},
    {"decor", BuildDecor},
    {"group", BuildNothing},
    {"_", BuildNothing},
};

const Construction* FindConstruction(std::string_view word) {
    const auto* found = std::ranges::find(Constructions, word, &Construction::word);
    return found == std::end(Constructions) ? nullptr : found;
}

/// Whether a line says where it goes, rather than leaving that to the room it is in.
bool PlacesItself(const Statement& line) {
    const auto says = [&](std::string_view key) { return line.Text(key).has_value(); };
    const std::string_view keys[] = {"x", "step", "on", "in", "between", "left-of", "right-of"};
    return std::ranges::any_of(keys, says) || line.Flag("mirror");
}

// Gives both sites a height of 1 and compares what they share with the upper one. A layer 6 wide
// on a top 4 wide shares 4 and so overhangs; less than Tolerance is let pass.
bool Overhangs(const Site& upper, const Site& lower) {
    const Box shared = upper.Rise(1).Shared(lower.Rise(1));
    return shared.Size().x < upper.width - Tolerance || shared.Size().z < upper.depth - Tolerance;
}

}  // namespace

void Builder::BuildOnGround(const Statement& line, Style& style) {
    if (line.word == "use") {
        // Changes the caller's style, so it holds for the lines that follow.
        style = style.Amended(line);
        return;
    }
    for (Job& job : Copies(line, {.style = style})) {
        Locate(job);
        if (!job.host) {
            // Only after Locate, since the ground's height depends on the final x and z. A job
            // with a host already has its height from that.
            job.site.foot.y += _plan.GroundLevel(job.site.foot.x, job.site.foot.z);
        }
        Build(job);
    }
}

// Builds each layer on the top of the one before. The result has the outline of the first layer,
// and the top, floor and stages of the last.
Piece Builder::Stack(const Job& job) {
    std::optional<Piece> tower;
    Piece below;
    Job parent = job;
    int layerCount = 0;
    for (const Statement& line : job.line->children) {
        if (line.word == "use") {
            parent.style = parent.style.Amended(line);
            continue;
        }
        for (Job& layer : Copies(line, parent)) {
            layer.site = tower ? below.top : job.site;
            layer.host = tower ? &below : job.host;
            Locate(layer);
            const bool isSlab = line.word == "floor" || line.word == "balcony";
            // A wider construction gets a slab to stand on and is raised by its thickness. Floors
            // and balconies need none, and single blocks are left as they are.
            if (tower && FindConstruction(line.word) && !isSlab && Overhangs(layer.site, below.top)) {
                LaySlab(*this, layer, layer.site.Rise(SlabThickness));
                layer.site.foot.y += SlabThickness;
            }
            below = Build(layer);
            tower = Piece{tower ? tower->outline : below.outline, below.top, below.floor, below.stages, below.pointed};
            if (!job.line->name.empty()) {
                // Layers are numbered from 1, repeats included: the second layer of "keep" is
                // "keep.2", and that of its second copy "keep2.2".
                Remember(job, job.line->name + job.suffix + "." + std::to_string(++layerCount), below);
            }
        }
    }
    if (!tower) {
        job.line->Fail("needs its layers indented under it");
    }
    return *tower;
}

void Builder::Populate(const Job& job, const Piece& piece) {
    Job parent = job;
    parent.site = piece.floor;
    parent.host = &piece;
    parent.site.foot.y -= piece.pointed ? PointDepth : 0;
    // All jobs are gathered before any is built, because spreading them needs the widths of all.
    // The pointers taken below also need a list that no longer grows.
    std::vector<Job> jobs;
    for (const Statement& line : job.line->children) {
        if (line.word == "use") {
            parent.style = parent.style.Amended(line);
        } else {
            std::ranges::move(Copies(line, parent), std::back_inserter(jobs));
        }
    }
    std::vector<Job*> unplaced;
    for (Job& child : jobs) {
        if (!PlacesItself(*child.line)) {
            unplaced.push_back(&child);
        }
    }
    Spread(unplaced, piece, job.flip);
    // Locating and building take turns, so that a line can refer to a sibling above it.
    for (Job& child : jobs) {
        Locate(child);
        Build(child);
    }
}

// The part keeps its source line. Callers may still change it through the reference, as the rope
// bridge does to tilt its slats.
Part& Builder::Lay(const Job& job, const std::string& kind, const Box& box, const Style& style) {
    Part& part = _plan.Add(KindOf(job, kind), box, style, job.line->line);
    part.loose = job.line->Flag("loose");
    return part;
}

const Piece& Builder::Named(const Job& job, const std::string& name) const {
    // Without a dot this is the length of the name, which leaves the second half empty.
    const size_t dot = std::min(name.find('.'), name.size());
    // A copy looks for its own sibling first: with suffix "2", "keep.1" is tried as "keep2.1" and
    // then as written.
    for (const std::string& candidate : {name.substr(0, dot) + job.suffix + name.substr(dot), name}) {
        if (const auto found = _named.find(candidate); found != _named.end()) {
            return found->second;
        }
    }
    job.line->Fail("nothing built so far in this castle is named '" + name + "'");
}

const Part& Builder::PartOf(const Job& job, const Piece& piece, Vec3 point) const {
    // Looks only among the piece's own ids, so a piece that laid no parts fails here.
    const Part* part = _plan.Nearest(point, piece.firstId, piece.endId);
    if (!part) {
        job.line->Fail("what it refers to has no blocks");
    }
    return *part;
}

const BlockKind& Builder::KindOf(const Job& job, const std::string& name) const {
    if (const BlockKind* kind = _catalogue.Find(name)) {
        return *kind;
    }
    std::string known;
    for (const Construction& construction : Constructions) {
        known.append(" ").append(construction.word);
    }
    job.line->Fail("'" + name + "' is neither in templates.txt nor one of:" + known);
}

/// A line's jobs: its repeats, and then their mirror images. The site of each is still its parent's, but for the
/// repeat's step.
std::vector<Job> Builder::Copies(const Statement& line, const Job& parent) const {
    const int count = line.Count("repeat", 1);
    const float step = line.Number("step", 0);
    std::vector<Job> jobs;
    // With repeat=2 and mirror there are 4 jobs: two as the parent is turned, then two the other
    // way.
    for (int i = 0; i < (line.Flag("mirror") ? 2 * count : count); ++i) {
        Job job = parent;
        job.line = &line;
        job.style = parent.style.Amended(line);
        // Relative to the parent, so a mirror image inside a mirror image is turned back.
        job.flip = i < count ? parent.flip : -parent.flip;
        // The first copy adds nothing, so the plain name refers to it. The parent's suffix stays
        // in front, which tells apart the children of different copies.
        job.suffix += i == 0 ? "" : std::to_string(i + 1);
        // With step=3 and repeat=3 the offsets are 0, 3 and 6, and for the mirror images 0, -3 and
        // -6.
        job.site.foot.x += job.flip * step * static_cast<float>(i % count);
        // The ends belong to the parent's own between= and must not pass to its children.
        job.leftEnd = job.rightEnd = nullptr;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

void Builder::Locate(Job& job) const {
    const Statement& line = *job.line;
    // Saved first, because on= and in= replace the site and with it the step that Copies has
    // added.
    const float stepped = line.Text("step") ? job.site.foot.x - (job.host ? job.host->floor.foot.x : 0) : 0;
    if (const auto names = line.List("on"); !names.empty()) {
        StandOn(job, names);
        job.site.foot.x += stepped;
    } else if (const auto name = line.Text("in")) {
        job.host = &Named(job, *name);
        job.site = job.host->floor;
        job.site.foot.x += stepped;
    }
    job.site.width = line.Size("w", job.site.width);
    job.site.depth = line.Size("d", job.site.depth);
    // Needs the width set just above, and must come before the offsets, which would otherwise be
    // lost when it sets x.
    LineUp(job);
    // Only x is turned round in a mirror image.
    job.site.foot += Vec3(job.flip * line.Number("x", 0), line.Number("y", 0), line.Number("z", 0));
}

void Builder::StandOn(Job& job, const std::vector<std::string>& names) const {
    job.host = &Named(job, names.front());
    Box span = job.host->top.Rise(0);
    for (const std::string& name : names) {
        const Site& top = Named(job, name).top;
        // The tops must agree in height within Tolerance, or the job would have no level base. The
        // site then covers them all: tops from -6 to -2 and from 2 to 6 give one 12 wide around 0.
        if (std::abs(top.foot.y - span.max.y) > Tolerance) {
            job.line->Fail(Concat("'", names.front(), "' is ", span.max.y, " high but '", name, "' ", top.foot.y));
        }
        span = span.Joined(top.Rise(0));
    }
    job.site = Site::On(span);
    job.site.foot.y -= job.host->pointed ? PointDepth : 0;
}

/// Puts the job beside or between the pieces that it names.
void Builder::LineUp(Job& job) const {
    const Statement& line = *job.line;
    // In a mirror image the sides change places.
    for (const auto& [key, side] : {std::pair{"left-of", -job.flip}, {"right-of", job.flip}}) {
        if (const auto name = line.Text(key)) {
            const Box& other = Named(job, *name).outline;
            // Centre to centre: beside a piece 6 wide, a job 4 wide with gap=1 stands 6 away.
            job.site.foot.x = other.Centre().x + side * ((other.Size().x + WidthOf(job)) / 2 + line.Number("gap", 0));
        }
    }
    const auto names = line.List("between");
    if (names.empty()) {
        return;
    }
    if (names.size() != 2) {
        line.Fail("between= takes two names, as in west,keep");
    }
    job.leftEnd = &Named(job, names[0]);
    job.rightEnd = &Named(job, names[1]);
    // The names may come in either order, and mirror images may swap the pieces.
    if (job.leftEnd->outline.min.x > job.rightEnd->outline.min.x) {
        std::swap(job.leftEnd, job.rightEnd);
    }
    const float gap = job.rightEnd->outline.min.x - job.leftEnd->outline.max.x;
    if (gap < 1) {
        line.Fail("there is no room between '" + names[0] + "' and '" + names[1] + "'");
    }
    // Between a left piece that ends at 5 and a right one that begins at 11, the job is centred at
    // 8 and 6 wide. A width of its own leaves the centre where it is.
    job.site.foot.x = job.leftEnd->outline.max.x + gap / 2;
    job.site.width = line.Size("w", gap);
}

/// Deals the jobs out over the piece's stages, and spaces each stage's share evenly.
void Builder::Spread(std::vector<Job*> jobs, const Piece& piece, float flip) const {
    std::vector<Site> stages = piece.stages.empty() ? std::vector{piece.floor} : piece.stages;
    if (flip < 0) {
        std::ranges::reverse(stages);
    }
    std::vector<std::vector<Job*>> shares(stages.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        // Takes the middle of each job's share of the row: 3 jobs on 2 stages go to stages 0, 1
        // and 1, and a single job on 3 stages to the middle one. The index stays below the number
        // of stages.
        shares[(2 * i + 1) * stages.size() / (2 * jobs.size())].push_back(jobs[i]);
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        float spare = stages[i].width;
        for (Job* job : shares[i]) {
            job->site.width = std::min(job->site.width, stages[i].width);
            spare -= WidthOf(*job);
        }
        // Half of the margin lies on either side of a job. Two jobs 2 wide on a stage 10 wide
        // leave 6, so the cells are 5 wide and the centres at -2.5 and 2.5. If the jobs are too
        // wide, the margin is negative and they overlap evenly.
        const float margin = spare / static_cast<float>(std::max<size_t>(shares[i].size(), 1));
        float edge = -stages[i].width / 2;
        for (Job* job : shares[i]) {
            const float cell = WidthOf(*job) + margin;
            // The site still starts from the piece's floor, so the difference between the two feet
            // moves it to its stage, height included.
            job->site.foot += stages[i].foot - piece.floor.foot + Vec3(flip * (edge + cell / 2), 0, 0);
            edge += cell;
        }
    }
}

// A block takes its own size. A construction without w= counts as wide as its site, except for the
// slender ones.
float Builder::WidthOf(const Job& job) const {
    if (const BlockKind* kind = _catalogue.Find(job.line->word)) {
        return SingleSize(*kind, *job.line).x;
    }
    const bool slender = job.line->word == "_" || job.line->word == "balloon" || job.line->word == "crane";
    return job.line->Size("w", slender ? BlankWidth : job.site.width);
}

Piece Builder::Build(const Job& job) {
    const Construction* construction = FindConstruction(job.line->word);
    const int firstId = _plan.NextId();
    Piece piece = construction ? construction->build(*this, job) : BuildSingle(*this, job);
    piece.firstId = firstId;
    // Taken before the lines under it are populated, so what merely stands in a room is not part
    // of it. A tower's layers are, as its construction builds them itself.
    piece.endId = _plan.NextId();
    WeldIfAsked(job, piece);
    if (!job.line->name.empty()) {
        // Before Populate, so that the lines under the piece can refer to it by name.
        Remember(job, job.line->name + job.suffix, piece);
    }
    if (!construction || !construction->placesChildren) {
        Populate(job, piece);
    }
    return piece;
}

void Builder::WeldIfAsked(const Job& job, const Piece& piece) {
    if (!job.line->Flag("weld")) {
        return;
    }
    for (int id = piece.firstId; id < piece.endId; ++id) {
        const Part& part = _plan.ById(id);
        const bool alone = piece.endId - piece.firstId == 1;
        // The order of the tests matters, as welding happens inside the condition. In a piece of
        // several parts only those that stretch are welded, and one without neighbours is passed
        // over; a part on its own must find something.
        if ((alone || part.kind->Stretches()) && !_plan.WeldToNeighbours(part) && alone) {
            job.line->Fail("touches nothing that it could be welded to");
        }
    }
}

void Builder::Remember(const Job& job, const std::string& name, const Piece& piece) {
    // The name is never overwritten: a second piece of the same name fails the line.
    if (!_named.emplace(name, piece).second) {
        job.line->Fail("the name '" + name + "' is taken");
    }
}

}  // namespace pelto::maker
