#pragma once

#include "platform/render/ParticleSettings.h"
#include "platform/render/Renderer.h"

namespace pelto {

/// Emits and draws particles. It emits nothing before its first late update, so an effect can be placed and fitted
/// after it is made. Disabling it removes its particles.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Starts a cycle, keeping the particles that there are.
    void Play();
    /// Ends emission and lets the particles live out their time.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Paint(Painter& painter, const View& view) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;  ///< About which a mesh tumbles; also what makes each wander differently.
        Color color;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
    };

    void Prewarm();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void EmitBursts(float from, float to);
    void EmitAlongPath(float count);
    void Spawn(const Vec3& worldOffset);
    float EffectScale() const;
    /// From where particles are kept to the world.
    Mat4 SpaceMatrix() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _fresh = false;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle left over from the last frame.
    Vec3 _lastPosition;
};

}  // namespace pelto
