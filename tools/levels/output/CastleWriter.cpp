#include "tools/levels/output/CastleWriter.h"

namespace pelto::maker {

namespace {

/// Ends and joints name their bodies, so they need not find any around them.
constexpr float MarkerScale = 0.1f;
/// Any closer, and the camera would be too near to see a small castle fall.
constexpr Vec3 SmallestFraming{10, 18, 1};

/// Drops the noise of arithmetic, so that faces that should touch do and the file reads well.
Vec3 Tidy(Vec3 vector) {
    constexpr float Steps = 1000;
    return glm::round(vector * Steps) / Steps + 0.0f;
}

TransformJsonData PoseAt(Vec3 position, float scale) {
    return {Tidy(position), Quat(), Vec3(scale)};
}

BlockJsonData Placement(const Part& part) {
    Vec3 size = part.box.Size();
    if (part.sideways) {
        std::swap(size.x, size.z);
    }
    BlockJsonData record;
    record.id = part.id;
    record.prefabName = part.kind->name;
    record.transform = PoseAt(part.box.Centre(), 1);
    record.transform.rotation = FromEuler(part.tilt) * FromEuler({0, part.sideways ? 90 : 0, 0});
    if (part.kind->shape == BlockKind::Shape::Composite) {
        record.blockPrototype.divisions = Tidy(size / part.kind->tile);
    } else {
        record.transform.localScale = Tidy(part.kind->Stretches() ? size : size / part.kind->size);
    }
    return record;
}

void WritePart(const Part& part, SublevelJsonData& castle) {
    if (part.kind->fixed) {
        castle.simpleBlocks.push_back(Placement(part));
    } else if (part.kind->bomb) {
        castle.bombBlocks.push_back({Placement(part), part.bomb});
    } else {
        static_cast<BlockJsonData&>(castle.castleBlocks.emplace_back(part.record)) = Placement(part);
    }
}

/// The game frames a castle by its blocks alone. This unseen box makes it take in defenders and composites too.
SimpleBlockJsonData Framing(const Plan& plan, int id) {
    Box extent = Box::Standing({}, SmallestFraming);
    for (const Part& part : plan.parts) {
        extent = extent.Joined(part.box);
    }
    return {id, "Framing", {Tidy(extent.Centre()), Quat(), Tidy(extent.Size())}};
}

FixedJointJsonData JointRecord(const Joint& joint, int id) {
    FixedJointJsonData record{{id, joint.showsAxle ? "Axle" : "Joint", PoseAt(joint.point, 1)}, joint.settings};
    record.jointActor.fromRigidbody = joint.from;
    record.jointActor.toRigidbody = joint.to;
    record.jointActor.wallJoint = joint.to < 0;
    return record;
}

RopeJointJsonData RopeRecord(Tie tie, int id) {
    // A rope that names only one body takes it for that of its first end.
    if (tie.from < 0) {
        tie = {tie.to, tie.from, tie.toPoint, tie.fromPoint};
    }
    RopeJointJsonData record{{id, "Rope", PoseAt(tie.fromPoint, 1)}};
    record.jointActor.fromRigidbody = tie.from;
    record.jointActor.toRigidbody = tie.to;
    record.jointActor.enableCollision = true;
    record.end1Transform = PoseAt(tie.fromPoint, MarkerScale);
    record.end2Transform = PoseAt(tie.toPoint, MarkerScale);
    return record;
}

}  // namespace

int WriteCastle(const Plan& plan, SublevelJsonData& castle) {
    int id = plan.NextId();
    for (const Part& part : plan.parts) {
        WritePart(part, castle);
    }
    castle.simpleBlocks.push_back(Framing(plan, id++));
    for (const BGDecorJsonData& decor : plan.decorations) {
        castle.bgDecors.emplace_back(decor).id = id++;
    }
    for (const Joint& joint : plan.joints) {
        castle.joints.push_back(JointRecord(joint, id++));
    }
    for (const Tie& tie : plan.ties) {
        castle.ropes.push_back(RopeRecord(tie, id++));
    }
    return id;
}

}  // namespace pelto::maker
