#pragma once

#include <vector>

#include "engine/effects/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Sends out pictures that face the camera. It runs on game time, and stands still while it is switched off.
class ParticleEmitter : public Renderer {
public:
    explicit ParticleEmitter(ParticleSettings settings, int sortingOrder = 0);

    const ParticleSettings& Settings() const { return _settings; }

    // For the particles still to come.
    void SetRate(float perSecond) { _settings.Rate = perSecond; }
    void SetLifetime(Between seconds) { _settings.Lifetime = seconds; }

    // These three reach every emitter at or under this object.

    /// Starts from the beginning, unless it is playing.
    void Play();
    /// Sends out no more; those in the air live on.
    void Stop();
    /// Removes the particles in the air.
    void Clear();

    bool IsPlaying() const { return _playing; }
    std::size_t ParticleCount() const { return _particles.size(); }

private:
    /// Only the age changes; the rest of a particle's state follows from it.
    struct Particle {
        Matrix BirthSpace;
        Vector3 Origin;
        Vector3 Velocity;
        float Age;
        float Lifetime;
        float Width;
        float Angle;
        float Spin;
        float SwayRate;
        float SwayPhase;
        int Picture;
        int Colour;
    };

    void OnEnable() override;
    void OnDisable() override { _playing = false; }
    void OnUpdate() override;
    void Draw(DrawList& list) override;

    void Start();
    void Advance(float seconds);
    void Emit(int count);
    Vector3 RandomDirection() const;
    Vector3 PlaceOf(const Particle& particle) const;
    float OpacityOf(const Particle& particle) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _burstDue = false;
    float _roundTime = 0;
    float _owedParticles = 0;
};

}  // namespace Engine
