#include <cmath>
#include <numbers>

#include "tools/levels/pieces/Pieces.h"

namespace pelto::maker {

namespace {

constexpr float Gravity = 18;

constexpr float HubSize = 1.3f;
constexpr float SailThickness = 0.4f;
constexpr float SailRadius = 5;
/// Between the middle of the sails and what they turn in front of.
constexpr float SailClearance = 0.8f;

/// What a moored balloon lifts, as a multiple of its load. The surplus keeps the mooring taut.
constexpr float LiftSurplus = 1.3f;
constexpr float BasketRim = 0.4f;

/// Thinner sails than this would not be worth the name.
constexpr float NarrowestSail = 0.5f;
/// Between the inner corners of two neighbouring sails.
constexpr float SailGap = 0.1f;

/// A sail's width is a share of its radius, unless that would make it touch its neighbours by the hub. Two sails that
/// overlap shove each other apart, and the mill shakes its tower down.
float SailWidth(const Statement& line, float radius, int count) {
    const float wanted = radius * 0.36f;
    if (count < 3) {
        return wanted;
    }
    // A sail starts a quarter of its width beyond the hub, so that it reaches the corners of the hub's face.
    const float spread = std::tan(std::numbers::pi_v<float> / static_cast<float>(count));
    const float fits = (HubSize * spread - SailGap) / (1 - spread / 2);
    if (fits < NarrowestSail) {
        line.Fail(Concat(count, " sails do not fit round the hub without touching; take fewer blades"));
    }
    return std::min(wanted, fits);
}

/// Sails about a hub, which a motor in `holder` turns.
void LaySails(Builder& builder, const Job& job, const Part& holder, Vec3 centre, float radius) {
    const Statement& line = *job.line;
    Plan& plan = builder.GetPlan();
    const Style style = job.style.Of(MaterialFlag(line).value_or(BlockMaterial::Wood));
    const Part& hub = builder.Lay(job, "Block", Box::Around(centre, Vec3(HubSize)), style.Of(BlockMaterial::Metal));
    Joint& axle = plan.Hinge(hub, &holder, centre);
    axle.showsAxle = true;
    axle.settings.useMotor = true;
    axle.settings.motorTargetVelocity = job.flip * line.Number("speed", 40);
    axle.settings.motorForce = line.Number("torque", axle.settings.motorForce);

    const char* kind = style.block.material == BlockMaterial::Wood ? "Sail" : "Block";
    const int count = line.Count("blades", 4);
    const Vec3 size(radius - HubSize / 2, SailWidth(line, radius, count), SailThickness);
    for (int i = 0; i < count; ++i) {
        const float degrees = 45 + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const Vec3 outwards = AngleAxis(degrees, Axis::Forward) * Axis::Right;
        const Vec3 root = centre + outwards * (HubSize / 2 + size.y / 4);
        Part& sail = builder.Lay(job, kind, Box::Around(root + outwards * size.x / 2.0f, size), style);
        sail.tilt.z = degrees;
        plan.Weld(sail, &hub, root);
    }
}

/// The z nearest to the camera of all that lies within `radius` of a point, as seen from the front.
float FrontWithin(const Plan& plan, Vec3 point, float radius) {
    float front = point.z;
    for (const Part& part : plan.parts) {
        if (Length(Vec2(part.box.Nearest(point) - point)) < radius) {
            front = std::min(front, part.box.min.z);
        }
    }
    return front;
}

Part& LayBalloon(Builder& builder, const Job& job, Vec3 foot, float scale) {
    return builder.Lay(job, "Balloon", Box::Standing(foot, builder.KindOf(job, "Balloon").size * scale), Style());
}

/// The game multiplies a balloon's force by the length of its scale.
void SetLift(Part& balloon, float load) {
    const float scaleLength = Length(balloon.box.Size() / balloon.kind->size);
    balloon.record.balloon = {{(load + balloon.kind->mass) * Gravity / scaleLength}};
}

}  // namespace

Piece BuildMill(Builder& builder, const Job& job) {
    constexpr float MastWidth = 1.6f;
    constexpr float MastDepth = 1;
    Plan& plan = builder.GetPlan();
    const float radius = job.line->Size("radius", SailRadius);
    const Box space = job.site.Rise(job.line->Size("h", radius + 2 * HubSize));
    const Vec3 foot = job.site.foot + Axis::Forward * (HubSize / 2 + MastDepth / 2 + Tolerance * 2);
    const Part& mast = builder.Lay(job, "Block", Box::Standing(foot, {MastWidth, space.Size().y, MastDepth}));
    plan.WeldToNeighbours(mast);
    LaySails(builder, job, mast, space.Top(HubSize).Centre(), radius);
    return {space, Site::On(mast.box), Site::On(mast.box)};
}

Piece BuildSails(Builder& builder, const Job& job) {
    const auto name = job.line->Text("at");
    if (!name) {
        job.line->Fail("needs at=, naming the layer on whose front it turns");
    }
    const Piece& wall = builder.Named(job, *name);
    const Vec3 face = wall.outline.Front(0).Top(SlabThickness).Centre();
    const float radius = job.line->Size("radius", SailRadius);
    const Vec3 centre(face.x, face.y, FrontWithin(builder.GetPlan(), face, radius + HubSize) - SailClearance);
    LaySails(builder, job, builder.PartOf(job, wall, face), centre, radius);
    return Piece::Solid(Box::Around(centre, Vec3(HubSize)));
}

Piece BuildCrane(Builder& builder, const Job& job) {
    constexpr float Timber = 1;
    const Statement& line = *job.line;
    Plan& plan = builder.GetPlan();
    const Style style = job.style.Of(MaterialFlag(line).value_or(BlockMaterial::Wood));
    const float reach = job.flip * line.Number("reach", 6);
    const Box mast = Box::Standing(job.site.foot, {Timber, line.Size("h", 6), Timber});
    if (!plan.WeldToNeighbours(builder.Lay(job, "Block", mast, style))) {
        line.Fail("has nothing under it");
    }
    const Box head = Site::On(mast).Rise(Timber * 0.8f);
    const Box tip = head.WithX(head.min.x + reach, head.max.x + reach);
    plan.WeldToNeighbours(builder.Lay(job, "Block", head.Joined(tip).Inset(-Timber / 2, 0), style));
    // Its outline is its tip, because that is where loads hang from.
    return {tip, Site::On(head), Site::On(head)};
}

Piece BuildBalloon(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    Plan& plan = builder.GetPlan();
    const bool onBlock = job.host && !plan.parts.empty();
    const Part* holder = onBlock ? plan.Nearest(job.site.foot, plan.parts.front().id, plan.NextId()) : nullptr;
    Part& balloon = LayBalloon(builder, job, job.site.foot + Axis::Up * line.Size("rope", 4), line.Size("scale", 1));
    SetLift(balloon, line.Size("lift", 0.5f));
    plan.Rope(&balloon, balloon.box.Foot(), holder, job.site.foot);
    return Piece::Solid(balloon.box);
}

Piece BuildAirship(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    Plan& plan = builder.GetPlan();
    const Style wicker = job.style.Of(MaterialFlag(line).value_or(BlockMaterial::Wood));
    const Box deck = Box::Standing(job.site.foot, {line.Size("w", 5), 0.5f, line.Size("d", 3.4f)});
    const Part& basket = builder.Lay(job, "Plank", deck, wicker);
    const Box rim = Site::On(deck).Rise(1);
    const Box ends = rim.Inset(0, BasketRim);
    for (const Box& side : {rim.Front(BasketRim), rim.Back(BasketRim), ends.Left(BasketRim), ends.Right(BasketRim)}) {
        plan.Weld(builder.Lay(job, "Block", side, wicker), &basket, side.Foot());
    }
    const Site cabin = Site::In(rim.Inset(BasketRim, BasketRim));
    Piece piece{deck, cabin, cabin, {}, false, basket.id, plan.NextId()};
    builder.Populate(job, piece);
    float load = 0;
    for (int id = basket.id; id < plan.NextId(); ++id) {
        load += plan.ById(id).Mass();
    }

    Part& balloon = LayBalloon(builder, job, deck.Crown() + Axis::Up * line.Size("rope", 5), line.Size("scale", 2.2f));
    SetLift(balloon, load * LiftSurplus);
    for (const Box& end : {deck.Left(0), deck.Right(0)}) {
        plan.Rope(&basket, end.Front(0).Crown(), &balloon, balloon.box.Foot());
        plan.Rope(&basket, end.Back(0).Crown(), &balloon, balloon.box.Foot());
    }

    const Vec3 below = job.site.foot - Axis::Up * line.Size("y", 0);
    const Part& anchor = builder.Lay(job, "Block", Box::Standing(below, {3, 2, 3}));
    plan.Rope(&basket, deck.Foot(), &anchor, anchor.box.Crown());
    return piece;
}

}  // namespace pelto::maker
