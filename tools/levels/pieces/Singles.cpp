/*
 * Builds the lines that stand for one thing each: a block, prop, defender or bomb, or a background
 * decoration. BuildSingle settles size, place and style before it lays the part, because the
 * extras, ropes, welds and hinge that follow are all worked out from the part's final box. A part
 * either hangs by ropes or is fastened by welds and a hinge, not both. Decorations skip all this
 * and go straight into the plan's own list.
 */
#include "tools/levels/output/Names.h"
#include "tools/levels/pieces/Pieces.h"

namespace pelto::maker {

namespace {

/// A flag is lost once it is this far below where it stood.
constexpr float FlagDrop = 3;
constexpr Vec3 Breeze{14, 0, 0};

Vec3 Mirrored(Vec3 offset, float flip) {
    return {offset.x * flip, offset.y, offset.z};
}

/// Props, defenders and bombs do not take after the masonry around them.
Style StyleOf(const BlockKind& kind, const Job& job) {
    if (!kind.Stretches() || kind.bomb) {
        return Style().Amended(*job.line);
    }
    // A kind's own material wins over that of the surroundings, but gives way to one named on the
    // line.
    return kind.material && !MaterialFlag(*job.line) ? job.style.Of(*kind.material) : job.style;
}

void ReadBomb(const Statement& line, Part& part) {
    BombBoxJsonData& bomb = part.bomb;
    // Copies the block fields that a bomb shares with ordinary blocks. It has to come first, or it
    // could overwrite what is set below.
    static_cast<CastleBlockComJsonData&>(bomb) = part.record.castleBlock;
    bomb.material = BlockMaterial::Bomb;
    bomb.explosionDelay = line.Number("fuse", 0.7f);
    bomb.explodeImmediately = bomb.explosionDelay <= 0;
    bomb.explosionRadius = line.Size("radius", 8);
    bomb.explosionForce = line.Number("force", 4000);
    bomb.epicenterDamage = line.Number("damage", 6);
    bomb.cameraShakeStrength = line.Number("shake", 1);
}

void ReadFlag(const Statement& line, Part& part) {
    const auto stray = line.Size("stray");
    // Without stray= the distance check is off and the 0 has no effect. The lowest height is never
    // under 1: a flag centred at 10 is lost below 7, but one centred at 3 below 1 rather than 0.
    part.record.flag = {{.checkDestroyDistance = stray.has_value(),
                         .destroyDistance = stray.value_or(0),
                         .minY = std::max(1.0f, part.box.Centre().y - FlagDrop),
                         .externalAcceleration = line.Vector("wind").value_or(Breeze)}};
}

void ReadExtras(const Statement& line, Part& part) {
    if (part.kind->bomb) {
        ReadBomb(line, part);
    } else if (part.kind->flag) {
        ReadFlag(line, part);
    } else if (part.kind->name == "Torch" && line.Size("light")) {
        part.record.torch = {{*line.Size("light"), line.Size("range", 12)}};
    } else if (part.kind->name == "AmmoBox") {
        part.record.ammo_box_types = CardTypesNamed(line, line.List("ammo"));
    }
}

/// The block that `key=name` names, or null for `key=world`.
const Part* Holder(Builder& builder, const Job& job, const std::string& name, Vec3 point) {
    return name == "world" ? nullptr : &builder.PartOf(job, builder.Named(job, name), point);
}

void Hinge(Builder& builder, const Job& job, const Part& part, const std::string& holderName) {
    const Statement& line = *job.line;
    // The pivot is an offset from the part's centre. In a mirror image only its x changes sign, so
    // an offset of 2 to the right becomes 2 to the left.
    const Vec3 pivot = part.box.Centre() + Mirrored(line.Vector("pivot").value_or(Vec3(0)), job.flip);
    Joint& joint = builder.GetPlan().Hinge(part, Holder(builder, job, holderName, pivot), pivot);
    joint.showsAxle = true;
    joint.settings.axis = line.Vector("axis").value_or(joint.settings.axis);
    joint.settings.enableCollision = line.Flag("collide");
    joint.settings.weak_joint = line.Flag("weak");
    if (const auto speed = line.Number("motor")) {
        joint.settings.useMotor = true;
        // The motor turns the other way in a mirror image, as the sails of a mill do.
        joint.settings.motorTargetVelocity = job.flip * *speed;
        joint.settings.motorForce = line.Number("torque", joint.settings.motorForce);
    }
}

void Fasten(Builder& builder, const Job& job, const Part& part) {
    Plan& plan = builder.GetPlan();
    // Nothing stays on a pointed piece by its own weight, so this weld is made without being asked
    // for.
    if (job.host && job.host->pointed) {
        plan.Weld(part, &builder.PartOf(job, *job.host, part.box.Foot()), part.box.Foot());
    }
    for (const std::string& name : job.line->List("weld")) {
        const Part* holder = Holder(builder, job, name, part.box.Centre());
        // The weld sits on the holder's box at the point closest to the part's centre. The world
        // has no box, so there the centre itself is used.
        const Vec3 point = holder ? holder->box.Nearest(part.box.Centre()) : part.box.Centre();
        plan.Weld(part, holder, point).settings.weak_joint = job.line->Flag("weak");
    }
    if (const auto name = job.line->Text("hinge")) {
        Hinge(builder, job, part, *name);
    }
}

/// One rope to the middle of its top, two to its ends or four to its corners.
void Hang(Builder& builder, const Job& job, const Part& part, const Piece& from) {
    // A part that carries other lines gets four ropes by default, which hold it level better than
    // one.
    const int count = job.line->Count("ropes", job.line->children.empty() ? 1 : 4);
    const Box top = part.box.Top(0);
    // All ropes meet in this one point, straight above the middle of the part and level with the
    // underside of what it hangs from.
    const Vec3 hook(top.Centre().x, from.outline.min.y, top.Centre().z);
    const Part& holder = builder.PartOf(job, from, hook);
    std::vector<Box> eyes = {top};
    if (count == 2) {
        eyes = {top.Left(0), top.Right(0)};
    } else if (count == 4) {
        eyes = {top.Left(0).Front(0), top.Left(0).Back(0), top.Right(0).Front(0), top.Right(0).Back(0)};
    } else if (count != 1) {
        job.line->Fail("ropes= must be 1, 2 or 4");
    }
    for (const Box& eye : eyes) {
        builder.GetPlan().Rope(&part, eye.Centre(), &holder, hook);
    }
}

}  // namespace

// The options apply in a fixed order: scale, sideways, size, then w, h and d, so the later ones
// win. A stretching kind of 4 by 2 by 1 with scale=2 is 8 by 4 by 2, sideways makes it 2 by 4 by
// 8, and h=3 then gives 2 by 3 by 8. A kind that does not stretch heeds the scale alone.
Vec3 SingleSize(const BlockKind& kind, const Statement& line) {
    Vec3 size = kind.size * line.Size("scale", 1);
    if (!kind.Stretches()) {
        return size;
    }
    if (line.Flag("sideways")) {
        std::swap(size.x, size.z);
    }
    size = line.Vector("size").value_or(size);
    return {line.Size("w", size.x), line.Size("h", size.y), line.Size("d", size.z)};
}

Piece BuildSingle(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    const BlockKind& kind = builder.KindOf(job, line.word);
    Vec3 size = SingleSize(kind, line);
    // Something that lies between two ends or on several pieces has to span them, so the site's
    // width replaces even a given w.
    if (kind.Stretches() && (job.leftEnd || line.List("on").size() > 1)) {
        size.x = job.site.width;
    }
    Vec3 foot = job.site.foot;
    const auto hook = line.Text("hang");
    const Piece* hangsFrom = hook ? &builder.Named(job, *hook) : nullptr;
    if (hangsFrom) {
        // The part's top ends up one rope length below the outline it hangs from. With that
        // outline's foot at 20, a rope of 4 and a height of 2, the part's foot is at 14 and its
        // top at 16.
        const Vec3 offset(job.flip * line.Number("x", 0), -line.Size("rope", 4) - size.y, line.Number("z", 0));
        foot = hangsFrom->outline.Foot() + offset;
    }

    Part& part = builder.Lay(job, kind.name, Box::Standing(foot, size), StyleOf(kind, job));
    part.sideways = kind.Stretches() && line.Flag("sideways");
    // Turn and tilt both change sign in a mirror image.
    part.tilt = Vec3(0, line.Number("turn", 0), line.Number("tilt", 0)) * job.flip;
    ReadExtras(line, part);
    if (hangsFrom) {
        Hang(builder, job, part, *hangsFrom);
    } else {
        Fasten(builder, job, part);
    }

    Piece piece = Piece::Solid(part.box);
    piece.pointed = kind.name.find("Roof") != std::string::npos;
    // What is listed under an arch stands in its opening, at the level of its foot; the next layer
    // still goes on its crown.
    if (kind.arch) {
        piece.floor = Site::In(part.box);
    }
    return piece;
}

Piece BuildDecor(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    BGDecorJsonData decor;
    decor.animate_skew = !line.Flag("still");
    const auto words = line.Words();
    if (words.size() != 1) {
        line.Fail("needs the name of one template");
    }
    decor.prefabName = words.front();
    decor.transform = {job.site.foot, FromEuler({0, line.Number("turn", 0), 0}), Vec3(line.Size("scale", 1))};
    builder.GetPlan().decorations.push_back(decor);
    // A decoration is not a part and takes up no height, so a layer that follows starts at the
    // same level.
    return Piece::Solid(job.site.Rise(0));
}

}  // namespace pelto::maker
