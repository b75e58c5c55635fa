/*
 * Builds the solid layers of a castle: walls, floors, balconies, battlements, roofs and hills. A
 * Build function raises a box from the foot of the job's site, cuts it up where needed and lays
 * the blocks through the Builder. The Piece it returns steers what follows: `top` takes the next
 * layer, while `floor` or the stages take what is listed under the line. No state is kept here
 * between calls, and nothing here asks for a joint.
 */
#include "tools/levels/pieces/Pieces.h"

namespace pelto::maker {

namespace {

constexpr float CourseHeight = 1.7f;
constexpr float AshlarLength = 3.4f;
constexpr float BrickCourseHeight = 1.2f;
constexpr float BrickCourseLength = 8;
constexpr float ParapetThickness = 0.7f;
constexpr float ParapetLength = 4.2f;
constexpr float MerlonWidth = 1.1f;
constexpr float RailThickness = 0.4f;
constexpr float RailHeight = 1;

/// A shifted course begins and ends with a half block, so that its joints fall between those of its neighbours.
void LayCourse(Builder& builder, const Job& job, const Box& course, bool bricks, bool shifted) {
    const int count = HowMany(course.Size().x, bricks ? BrickCourseLength : AshlarLength);
    // Half a block: a course 13.6 wide in four blocks of 3.4 shifts by 1.7. The loop then lays a
    // fifth block, and Shared trims the outer two to 1.7, so that nothing sticks out of the
    // course.
    const float shift = shifted && count > 1 ? course.Size().x / static_cast<float>(2 * count) : 0;
    for (int i = 0; i < count + (shift > 0); ++i) {
        const Box block = course.Column(i, count);
        builder.Lay(job, bricks ? "BrickWall" : "Block",
                    course.Shared(block.WithX(block.min.x - shift, block.max.x - shift)));
    }
}

void LayParapet(Builder& builder, const Job& job, const Box& strip) {
    const int count = HowMany(strip.Size().x, ParapetLength);
    for (int i = 0; i < count; ++i) {
        builder.Lay(job, "Battlement", strip.Column(i, count));
    }
}

void LayMerlons(Builder& builder, const Job& job, const Box& strip) {
    // The pitch is a merlon and a gap of the same width. A strip 7.7 wide has (7.7 - 1.1) / 2.2 =
    // 3 gaps and so four merlons, starting at 0, 2.2, 4.4 and 6.6; the last one ends flush with
    // the strip.
    const int gaps = HowMany(strip.Size().x - MerlonWidth, 2 * MerlonWidth);
    for (int i = 0; i <= gaps; ++i) {
        const float left =
            glm::mix(strip.min.x, strip.max.x - MerlonWidth, static_cast<float>(i) / static_cast<float>(gaps));
        builder.Lay(job, "Merlon", strip.WithX(left, left + MerlonWidth));
    }
}

}  // namespace

void LayCourses(Builder& builder, const Job& job, const Box& box, bool bricks) {
    const int courses = HowMany(box.Size().y, bricks ? BrickCourseHeight : CourseHeight);
    for (int i = 0; i < courses; ++i) {
        LayCourse(builder, job, box.Course(i, courses), bricks, i % 2 == 1);
    }
}

void LaySlab(Builder& builder, const Job& job, const Box& box) {
    builder.Lay(job, job.style.floors == BlockMaterial::Wood ? "Plank" : "Block", box, job.style.ForFloors());
}

Piece BuildWall(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    const bool bricks = line.Flag("bricks");
    const Box box = job.site.Rise(line.Size("h", 2 * CourseHeight));
    const int courses = line.Count("courses", HowMany(box.Size().y, bricks ? BrickCourseHeight : CourseHeight));
    const float taper = line.Number("taper", 0);
    Box course;
    for (int i = 0; i < courses; ++i) {
        // With taper=0.5 on a site 7 wide, the third course is inset by 1 at either end, which
        // leaves 5. Tapered courses are not shifted.
        course = box.Course(i, courses).Inset(taper * static_cast<float>(i), 0);
        LayCourse(builder, job, course, bricks, taper == 0 && i % 2 == 1);
    }
    // `course` is now the topmost one, so the next layer takes its narrowed width, while the
    // outline stays the full box.
    return {box, Site::On(course), Site::On(course)};
}

Piece BuildFloor(Builder& builder, const Job& job) {
    const Box box = job.site.Rise(job.line->Size("h", SlabThickness));
    // LaySlab goes by `style.floors`, so a material named on the line is put into a copy of the
    // job, which itself is const.
    Job laying = job;
    laying.style.floors = MaterialFlag(*job.line).value_or(job.style.floors);
    LaySlab(builder, laying, box);
    return Piece::Solid(box);
}

Piece BuildBalcony(Builder& builder, const Job& job) {
    // Must keep the order of the names given to FlagAmong, whose index is compared with these.
    enum Side { Left, Right, Both };
    const Statement& line = *job.line;
    const size_t side = line.FlagAmong({"left", "right", "both"}).value_or(Both);
    // A mirror image swaps the sides: with a flip of -1, `left` makes this false and `toRight`
    // true.
    const bool toLeft = side == Both || (side == Left) == (job.flip > 0);
    const bool toRight = side == Both || !toLeft;
    const float reach = line.Size("reach", 3);
    const Box core = job.site.Rise(SlabThickness);
    const Box deck = core.WithX(core.min.x - (toLeft ? reach : 0), core.max.x + (toRight ? reach : 0));
    LaySlab(builder, job, deck);

    // Only the core carries the next layer, so a tower keeps its width above a balcony.
    Piece piece{deck, Site::On(core), Site::On(core)};
    const Box rails = Site::On(deck).Rise(RailHeight);
    const Style railStyle = job.style.ForFloors();
    for (const bool left : {true, false}) {
        if (left ? toLeft : toRight) {
            const Box wing = left ? rails.Left(reach) : rails.Right(reach);
            // The wing without its end rail, so that the front rail stops short of that rail; with
            // a reach of 3 it is 2.6 wide.
            const Box inside = left ? wing.Right(reach - RailThickness) : wing.Left(reach - RailThickness);
            builder.Lay(job, "Block", left ? wing.Left(RailThickness) : wing.Right(RailThickness), railStyle);
            builder.Lay(job, "Battlement", inside.Front(RailThickness), railStyle);
            // The loop takes the left side first because stages are listed from left to right.
            piece.stages.push_back(Site::In(inside));
        }
    }
    return piece;
}

Piece BuildBattlements(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    const bool merlons = line.Flag("merlons");
    const float thickness = merlons ? MerlonWidth : ParapetThickness;
    const Box box = job.site.Rise(line.Size("h", 1.1f));
    const auto layStrip = merlons ? LayMerlons : LayParapet;
    layStrip(builder, job, box.Front(thickness));
    layStrip(builder, job, box.Back(thickness));

    const bool open = line.Flag("open") || merlons;
    if (!open) {
        // The side strips are inset by the thickness of the front and back ones, so that they do
        // not overlap at the corners.
        builder.Lay(job, "Battlement", box.Inset(0, thickness).Left(thickness)).sideways = true;
        builder.Lay(job, "Battlement", box.Inset(0, thickness).Right(thickness)).sideways = true;
    }
    // The walk is at the foot of the battlements, so the next layer rises from between them and
    // not from their crown. On a site of 7 by 5 it measures 5.6 by 3.6, or 7 by 3.6 with `open`.
    const Site walk = Site::In(box.Inset(open ? 0 : thickness, thickness));
    return {box, walk, walk};
}

Piece BuildRoof(Builder& builder, const Job& job) {
    const bool cone = job.line->word == "cone";
    const Box box = job.site.Rise(job.line->Size("h", job.site.width * (cone ? 0.85f : 0.42f)));
    const std::string kind = std::string(cone ? "ConeRoof" : "Roof") + (job.style.blue ? "Blue" : "");
    builder.Lay(job, kind, box, job.style.Of(BlockMaterial::Wood));
    Piece piece = Piece::Solid(box);
    piece.pointed = true;
    return piece;
}

Piece BuildHill(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    const Box box = Box::Standing(job.site.foot, {line.Size("w", 14), line.Size("h", 2), line.Size("d", 7)});
    builder.Lay(job, "Platform", box);
    // What is built on a hill takes its usual size, not the hill's.
    const Site summit{box.Crown()};
    // The stage covers the whole crown, 14 by 7 by default, so what is listed under the hill can
    // spread beyond the summit's 7 by 5.
    return {box, summit, summit, {Site::On(box)}};
}

}  // namespace pelto::maker
