/*
 * Simulates particles in the late update and draws them as meshes or flat sprites. `Play` arms the
 * system; the next late update notes where the object is, prewarms, and then advances by the
 * frame's time. Particles live either in world space, with the object's pose applied at birth, or
 * in the object's own space, which `SpaceMatrix` carries to the world when they are measured or
 * drawn. Those already born live on after a cycle that does not loop has ended.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"

namespace pelto {
namespace {

constexpr float EarthGravity = 9.81f;
constexpr float PrewarmStep = 0.05f;
constexpr float LongestPrewarm = 30;
constexpr int MostPrewarmSteps = 60;
// Floor for cycles and lifetimes, since both are divided by.
constexpr float ShortestTime = 0.01f;
/// A longer move in one frame is a jump, which leaves no trail.
constexpr float LongestMove = 20;
/// A particle's picture is never made larger than this share of the screen's height.
constexpr float LargestPicture = 0.3f;

float Pick(const Between<float>& range) {
    return CosmeticRandom::Range(range.min, range.max);
}

// Points are evenly spaced over the time from 0 to 1. With five of them, 0.6 falls at place 2.4,
// which is 0.4 of the way from the third to the fourth. Capping the index keeps `index + 1` valid
// at time 1.
template <class T>
T Sample(const std::vector<T>& curve, float time, const T& fallback) {
    if (curve.size() < 2) {
        return curve.empty() ? fallback : curve.front();
    }
    const float place = Clamp01(time) * static_cast<float>(curve.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), curve.size() - 2);
    return Lerp(curve[index], curve[index + 1], place - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeSettings(fields);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    _playing = true;
    _fresh = true;
    // Time below zero is the delay, during which nothing is emitted.
    _time = -delay;
    _owed = 0;
}

void ParticleSystem::OnLateUpdate() {
    if (std::exchange(_fresh, false)) {
        _lastPosition = Object().DrawMatrix()[3];
        Prewarm();
    }
    Advance(realTime ? Clock::RealDelta() : Clock::Delta());
}

void ParticleSystem::Prewarm() {
    const float seconds = prewarm && looping ? std::min(lifetime.max, LongestPrewarm) : 0;
    // A lifetime of 30 seconds would ask for 600 steps; the cap makes it 60 steps of 0.5 seconds.
    // Below one step's length there is no prewarming.
    const int steps = std::min(static_cast<int>(seconds / PrewarmStep), MostPrewarmSteps);
    for (int step = 0; step < steps; ++step) {
        Advance(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::Advance(float seconds) {
    // Newborns keep age 0 until the next step. `_lastPosition` is updated last, because emission
    // spreads births along the way from it.
    MoveParticles(seconds);
    if (_playing) {
        EmitDue(seconds);
    }
    _lastPosition = Object().DrawMatrix()[3];
}

void ParticleSystem::MoveParticles(float seconds) {
    if (_particles.empty()) {
        return;
    }
    // Velocities in the object's space are scaled later by `SpaceMatrix`, so there gravity needs
    // turning but no scaling.
    const Vec3 down = worldSpace ? -Axis::Up * EffectScale() : glm::conjugate(Rotation()) * -Axis::Up;
    const Vec3 fall = down * (gravity * EarthGravity * seconds);
    // Exponential decay loses the same speed however the time is cut into frames.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (turbulence > 0) {
            // Moves the position and not the velocity, so drag does not damp it. The random axis
            // gives particles different phases, and so different paths.
            const Vec3 phase = particle.axis * 20.0f + particle.age * Vec3(2.3f, 3.1f, 1.7f);
            particle.position += glm::sin(phase) * (turbulence * seconds);
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float cycle = std::max(duration, ShortestTime);
    const float from = std::exchange(_time, _time + seconds);
    if (emitting && _time > 0) {
        const float moved = Distance(_lastPosition, Object().DrawMatrix()[3]);
        EmitAlongPath(rate * seconds + (moved < LongestMove ? rateOverDistance * moved : 0));
    }
    // With a cycle of 1 second, a step from 0.9 to 1.2 fires the bursts from 0.9 on here, then
    // wraps to 0.2 and, when looping, fires those before 0.2 below.
    EmitBursts(from, _time);
    if (_time < cycle) {
        return;
    }
    _playing = looping;
    _time = std::fmod(_time, cycle);
    if (looping) {
        EmitBursts(0, _time);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // Half open, so a burst that falls exactly between two frames fires once.
        if (emitting && burst.time >= from && burst.time < to) {
            Emit(RoundToInt(Pick(burst.count)));
        }
    }
}

void ParticleSystem::EmitAlongPath(float count) {
    const Vec3 back = _lastPosition - Vec3(Object().DrawMatrix()[3]);
    // Fractions carry over: 30 a second at 60 frames adds 0.5 a frame, so one is born every second
    // frame. The cap bounds the loop after a long frame.
    for (_owed += std::min(count, static_cast<float>(maxParticles)); _owed >= 1;) {
        _owed -= 1;
        // What is still owed tells how long ago this one was due. With a count of 4 and nothing
        // carried over, births lie 0.75, 0.5, 0.25 and 0 of the way back.
        Spawn(back * Clamp01(_owed / count));
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < std::min(count, maxParticles); ++i) {
        Spawn({});
    }
}

void ParticleSystem::Spawn(const Vec3& worldOffset) {
    // When full, new particles are dropped and old ones keep their place.
    if (ParticleCount() >= maxParticles) {
        return;
    }
    const Ray start = PickStart();
    const float scale = EffectScale();
    // Divided by the effect's scale because that is multiplied in again, below or by
    // `SpaceMatrix`. The shape thus ends up with the object's own scale on each axis, even when
    // that is uneven.
    Particle particle{.position = start.origin * shapeScale * Object().WorldScale() / scale,
                      .velocity = start.direction * Pick(speed),
                      .axis = CosmeticRandom::OnSphere(),
                      .color = Lerp(color.min, color.max, CosmeticRandom::Value()),
                      .size = Pick(size),
                      .rotation = Pick(rotation),
                      .spin = Pick(spin),
                      .age = 0,
                      .lifetime = std::max(Pick(lifetime), ShortestTime)};
    if (worldSpace) {
        particle.position = Vec3(Object().DrawMatrix()[3]) + worldOffset + Rotation() * particle.position * scale;
        particle.velocity = Rotation() * particle.velocity * scale;
        particle.size *= scale;
    }
    // Added after the rotation above, so in world space it does not turn with the object.
    particle.velocity += velocity * (worldSpace ? scale : 1);
    _particles.push_back(particle);
}

// The geometric mean of the axes: 1, 2 and 4 give 2. The floor matters because `Spawn` divides by
// it.
float ParticleSystem::EffectScale() const {
    const Vec3 scale = Object().WorldScale();
    return scaling == ParticleScaling::Shape ? 1 : std::max(std::cbrt(std::abs(scale.x * scale.y * scale.z)), 1e-4f);
}

Mat4 ParticleSystem::SpaceMatrix() const {
    return worldSpace ? Mat4(1) : Compose(Object().DrawMatrix()[3], Rotation(), Vec3(EffectScale()));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Sample(sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color shade = particle.color * Sample(colorOverLife, life, Color::White());
    shade.a *= Sample(alphaOverLife, life, 1.0f);
    return shade;
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return Bounds::Around(Position(), {});
    }
    // Starts at a particle, so that the box does not reach for the origin.
    Bounds bounds = Bounds::Around(_particles.front().position, {});
    for (const Particle& particle : _particles) {
        bounds.Include(
            Bounds::Around(particle.position, 1.5f * SizeOf(particle) + glm::abs(particle.velocity) * stretch));
    }
    return bounds.Transformed(SpaceMatrix());
}

void ParticleSystem::Submit(DrawList& list) const {
    if (_particles.empty()) {
        return;
    }
    if (!mesh) {
        Renderer::Submit(list);
        return;
    }
    // The mesh particles are seen or skipped together, and share these bounds.
    const Bounds bounds = WorldBounds();
    if (!list.view.Sees(bounds)) {
        return;
    }
    const Mat4 space = SpaceMatrix();
    for (const Particle& particle : _particles) {
        const Mat4 pose =
            Compose(particle.position, AngleAxis(particle.rotation, particle.axis), Vec3(SizeOf(particle)));
        const MeshInstance instance(space * pose, material ? *material : Material::Plain(), ColorOf(particle));
        for (int slot = 0; slot < mesh->SlotCount(); ++slot) {
            list.AddMesh(*this, *mesh, slot, instance, bounds);
        }
    }
}

void ParticleSystem::Paint(Painter& painter, const View& view) const {
    const Sprite& picture = sprite ? *sprite : Sprite::SoftDot();
    const Vec2 proportions = picture.Size() / std::max(picture.Size().x, picture.Size().y);
    const Mat4 space = SpaceMatrix();
    // In world space the size was scaled at birth. Quads are built from the plane's axes and not
    // through `space`, so otherwise the scale is applied here.
    const float scale = worldSpace ? 1 : EffectScale();
    const float largest = LargestPicture * view.HeightAt(Position());
    const Vec3 planeX = horizontal ? Axis::Right : view.right;
    const Vec3 planeY = horizontal ? Axis::Forward : view.up;
    painter.SetAdditive(additive);
    for (const Particle& particle : _particles) {
        Vec2 extent = proportions * SizeOf(particle) * scale;
        // Limits the sharpness asked of the atlas; the quad itself keeps its full extent.
        const float width = std::min(extent.x, largest);
        Vec2 heading{-std::sin(glm::radians(particle.rotation)), std::cos(glm::radians(particle.rotation))};
        const Vec3 travel = glm::mat3(space) * particle.velocity * stretch;
        // With any stretch, a particle moving within the plane points along its path and its
        // rotation is ignored. At speed 4 and stretch 0.1 it grows 0.4 longer. The threshold
        // avoids normalizing a zero vector.
        if (const Vec2 seen{glm::dot(travel, planeX), glm::dot(travel, planeY)}; Length(seen) > 1e-4f) {
            heading = glm::normalize(seen);
            extent.y += Length(seen);
        }
        const Vec3 centre = space * Vec4(particle.position, 1);
        // The heading turned a quarter clockwise: when it points along `planeY`, this points along
        // `planeX`.
        const Vec3 across = (planeX * heading.y - planeY * heading.x) * extent.x;
        const Vec3 along = (planeX * heading.x + planeY * heading.y) * extent.y;
        const Color shade = ColorOf(particle);
        // A puff stands for a ball, and is hidden only where the ball's near side would be.
        const float bulge = horizontal ? 0 : extent.x / 2;
        const auto corner = [&](float u, float v) -> Painter::SpaceVertex {
            return {view.Nearer(centre + across * (u - 0.5f) + along * (v - 0.5f), bulge), {u, v}, shade};
        };
        painter.DrawQuad(&picture, width, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

}  // namespace pelto
