/*
 * Builds what spans a gap: stiff bridges, hanging bridges of hinged slats, and single ropes. Both
 * bridges take their ends from between=, lay their deck at the lower of the two tops, and hold on
 * to parts that already stand there, so the supports must be built first. A rope instead looks up
 * its ends by name and picks the nearest parts of each.
 */
#include "tools/levels/pieces/Pieces.h"

namespace pelto::maker {

namespace {

constexpr float DeckDepth = 3.4f;
constexpr float RailThickness = 0.4f;
constexpr float RailHeight = 1;
constexpr float RailLength = 4;

constexpr float SlatThickness = 0.4f;
constexpr float SlatLength = 1.7f;
constexpr float SlatGap = 0.2f;
/// Light slats keep the pull on the towers low, and are made as tough as full ones.
constexpr float SlatMass = 0.4f;
constexpr float AbutmentLength = 0.8f;
constexpr float PostThickness = 0.45f;
constexpr float PostHeight = 2;

// The ends are set while the job is being located, and only by between=. Both are set together, so
// looking at one is enough.
void RequireEnds(const Job& job) {
    if (!job.leftEnd) {
        job.line->Fail("needs between=, naming the two layers whose tops it joins");
    }
}

/// A deck across the job's site whose walking surface is at `level`.
Box Deck(const Job& job, float level, float thickness) {
    // The thickness is taken off so that the top ends up at the level: for level 10 and thickness
    // 0.4 the foot is at 9.6.
    const Vec3 foot(job.site.foot.x, level + job.line->Number("y", 0) - thickness, job.site.foot.z);
    return Box::Standing(foot, {job.site.width, thickness, job.line->Size("d", DeckDepth)});
}

/// Welds a part to whatever was built before it closest to a point, and returns that.
const Part& Anchor(Builder& builder, const Job& job, const Part& part, Vec3 point) {
    constexpr float LongestReach = 1.5f;
    Plan& plan = builder.GetPlan();
    // The search ends at the part's own id, so that it cannot be found as its own holder.
    const Part* holder = plan.Nearest(point, plan.parts.front().id, part.id);
    if (!holder || Distance(point, holder->box.Nearest(point)) > LongestReach) {
        job.line->Fail("one of its ends has nothing to hold on to");
    }
    plan.Weld(part, holder, point);
    return *holder;
}

// The pointers stay in use while more parts are laid, so the plan must not move its parts as it
// grows.
struct Abutment {
    const Part* sill;
    std::array<const Part*, 2> posts;
};

Abutment LayAbutment(Builder& builder, const Job& job, const Box& box, float outerX) {
    const Style wood = job.style.Of(BlockMaterial::Wood);
    const Part& sill = builder.Lay(job, "Block", box, wood);
    // The bridge would drag a floor that merely lay on its walls right off them.
    builder.GetPlan().WeldToNeighbours(Anchor(builder, job, sill, {outerX, box.Centre().y, box.Centre().z}));
    const Box posts = Box::Standing(box.Crown(), {PostThickness, PostHeight, box.Size().z});
    const auto layPost = [&](const Box& where) {
        const Part& post = builder.Lay(job, "Block", where, wood);
        builder.GetPlan().Weld(post, &sill, where.Foot());
        return &post;
    };
    return {&sill, {layPost(posts.Front(PostThickness)), layPost(posts.Back(PostThickness))}};
}

}  // namespace

Piece BuildBridge(Builder& builder, const Job& job) {
    RequireEnds(job);
    const Box deck = Deck(job, std::min(job.leftEnd->top.foot.y, job.rightEnd->top.foot.y), SlabThickness);
    LaySlab(builder, job, deck);
    // Relies on LaySlab adding the deck last, and has to be taken before the rails are laid.
    const Part& span = builder.GetPlan().parts.back();
    Anchor(builder, job, span, deck.Left(0).Centre());
    Anchor(builder, job, span, deck.Right(0).Centre());

    const Box rails = Site::On(deck).Rise(RailHeight);
    for (int i = 0, count = HowMany(deck.Size().x, RailLength); i < count && !job.line->Flag("bare"); ++i) {
        builder.Lay(job, "Battlement", rails.Column(i, count).Front(RailThickness), job.style.ForFloors());
        builder.Lay(job, "Battlement", rails.Column(i, count).Back(RailThickness), job.style.ForFloors());
    }
    return Piece::Solid(deck);
}

Piece BuildRopeBridge(Builder& builder, const Job& job) {
    RequireEnds(job);
    Plan& plan = builder.GetPlan();
    const Box deck = Deck(job, std::min(job.leftEnd->top.foot.y, job.rightEnd->top.foot.y), SlatThickness);
    const Abutment left = LayAbutment(builder, job, deck.Left(AbutmentLength), deck.min.x);
    const Abutment right = LayAbutment(builder, job, deck.Right(AbutmentLength), deck.max.x);
    // Front post to front post and back to back, one rope along each side.
    for (size_t i = 0; i < left.posts.size(); ++i) {
        plan.Rope(left.posts[i], left.posts[i]->box.Top(PostThickness).Centre(), right.posts[i],
                  right.posts[i]->box.Top(PostThickness).Centre());
    }

    // The slats start out on the curve in which they hang at rest: a parabola, or nearly a V under a load in the
    // middle.
    const Box span = deck.Inset(AbutmentLength, 0);
    // Setting the lowest bit makes the count odd, 6 becoming 7, so that one slat lies right in the
    // middle. The knots at its ends dip equally, which leaves it level.
    const int count = HowMany(span.Size().x, SlatLength) | 1;
    const float sag = job.line->Size("sag", span.Size().x / 6);
    // Example: a quarter of the way along, the dip is 0.75 of the sag with power 2 and about 0.61
    // with power 1.35, so the loaded curve is straighter towards the middle.
    const float power = job.line->children.empty() ? 2 : 1.35f;
    const auto knot = [&](int i) {
        const float along = static_cast<float>(i) / static_cast<float>(count);
        const float dip = sag * (1 - std::pow(std::abs(2 * along - 1), power));
        return span.Left(0).Centre() + Vec3(along * span.Size().x, -dip, 0);
    };
    Style slatStyle = job.style.Of(BlockMaterial::Wood);
    slatStyle.block.massMultiplier *= SlatMass;
    // Dividing by the root of 0.4 raises durability about 1.58 times.
    slatStyle.block.durabilityMultiplier /= std::sqrt(SlatMass);
    Site middle;
    const Part* previous = left.sill;
    for (int i = 0; i < count; ++i) {
        const Vec3 run = knot(i + 1) - knot(i);
        // The gap is split between the two ends, 0.1 each, which keeps neighbouring slats apart at
        // the hinge they share.
        const Box box = Box::Around(knot(i) + run / 2.0f, {Length(run) - SlatGap, SlatThickness, span.Size().z});
        Part& slat = builder.Lay(job, "Plank", box, slatStyle);
        if (i == count / 2) {
            // Children of the bridge are placed on this slat, the one that is not tilted.
            middle = Site::On(box);
        } else {
            slat.tilt.z = glm::degrees(std::atan2(run.y, run.x));
        }
        // The first slat hangs from the left sill, each later one from the slat before it.
        plan.Hinge(slat, previous, knot(i));
        previous = &slat;
    }
    // Closes the chain on the right sill, where the dip is back to 0. That makes one hinge more
    // than there are slats.
    plan.Hinge(*right.sill, previous, knot(count));
    return {deck, middle, middle};
}

Piece BuildRope(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    const auto fromName = line.Text("from");
    const auto toName = line.Text("to");
    if (!fromName || !toName) {
        line.Fail("needs from= and to=");
    }
    // Each step needs the one before: the aim picks the first part, the point on it nearest the
    // aim starts the rope, and that start picks the second part and its end. With to=here there is
    // no second part, and the rope ends at the job's own site.
    const Piece& from = builder.Named(job, *fromName);
    const Piece* to = *toName == "here" ? nullptr : &builder.Named(job, *toName);
    const Vec3 aim = to ? to->outline.Centre() : job.site.foot;
    const Part& first = builder.PartOf(job, from, aim);
    const Vec3 start = first.box.Nearest(aim);
    const Part* second = to ? &builder.PartOf(job, *to, start) : nullptr;
    builder.GetPlan().Rope(&first, start, second, second ? second->box.Nearest(start) : aim);
    // A piece without size at the rope's start.
    return Piece::Solid({start, start});
}

}  // namespace pelto::maker
