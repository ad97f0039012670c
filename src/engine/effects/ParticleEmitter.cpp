/*
 * Emits, ages and draws pictures that face the camera. Each update ages the particles, drops the
 * expired ones and turns the elapsed time of the round into a number of new ones, whose random
 * values are drawn once, at birth. Drawing then works out place, size, angle and opacity from the
 * age. Starting resets the round, while stopping ends only the emission, so particles in the air
 * keep ageing.
 */
#include "engine/effects/ParticleEmitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/Exception.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/host/FrameClock.h"
#include "engine/maths/Maths.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

constexpr int PrewarmSteps = 48;

// Equal ends, as a single number gives, are returned without drawing a random number.
float Pick(Between range) {
    return range.Min == range.Max ? range.Min : Base::Random::Range(range.Min, range.Max);
}

template <class Items>
int PickIndex(const Items& items) {
    return Base::Random::Range(0, static_cast<int>(items.size()));
}

// Cells are stored column by column, four to a column, so the entries of a row lie four apart.
Vector3 Row(const Matrix& matrix, int index) {
    return {matrix.Cells[index], matrix.Cells[4 + index], matrix.Cells[8 + index]};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, int sortingOrder)
    : Renderer(sortingOrder), _settings(std::move(settings)) {
    // Emit picks from both lists and Advance takes a remainder by the duration, so neither list
    // may be empty and the duration must be above zero.
    if (_settings.Pictures.empty() || _settings.Colors.empty() || _settings.Duration <= 0) {
        throw Base::ArgumentException("An emitter needs a picture, a colour and a duration");
    }
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->Start();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->_playing = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->_particles.clear();
}

void ParticleEmitter::OnEnable() {
    if (_settings.PlaysWhenEnabled) Start();
}

void ParticleEmitter::OnUpdate() {
    Advance(Time().Delta());
}

void ParticleEmitter::Start() {
    if (_playing) return;
    _playing = true;
    _burstDue = true;
    // The delay is the negative part of the round time. Looping wraps to zero or above, so only
    // the first round is delayed.
    _roundTime = -_settings.Delay;
    _owedParticles = 0;
    if (!_settings.Prewarmed) return;
    // Plays through one longest lifetime: a maximum of 2.4 seconds gives 48 steps of 0.05. A delay
    // uses up part of that time.
    for (int step = 0; step < PrewarmSteps; ++step) Advance(_settings.Lifetime.Max / PrewarmSteps);
}

void ParticleEmitter::Advance(float seconds) {
    for (Particle& particle : _particles) particle.Age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_playing) return;

    const float from = std::max(_roundTime, 0.0f);
    _roundTime += seconds;
    if (_roundTime < 0) return;
    // A looping emitter counts the overshoot past the end now; the next step starts from the
    // wrapped time, so nothing is counted twice.
    const float to = _settings.Looping ? _roundTime : std::min(_roundTime, _settings.Duration);
    _owedParticles += (to - from) * _settings.Rate + (std::exchange(_burstDue, false) ? _settings.Burst : 0);
    // The fraction carries over: at a rate of 10 and steps of 0.016 seconds, seven steps owe 1.12,
    // so one particle is sent and 0.12 stays.
    const int due = Base::FloorToInt(_owedParticles);
    _owedParticles -= due;
    Emit(due);

    if (_roundTime < _settings.Duration) return;
    _roundTime = std::fmod(_roundTime, _settings.Duration);
    _playing = _settings.Looping;
    _burstDue = true;
}

void ParticleEmitter::Emit(int count) {
    const Between centred(-0.5f, 0.5f);
    // Particles over the limit are dropped, not postponed, since Advance has already taken them
    // off what it owes.
    for (; count > 0 && std::ssize(_particles) < _settings.MaxParticles; --count) {
        _particles.push_back({
            .BirthSpace = Transform().LocalToWorld(),
            .Origin = _settings.Area * Vector3{Pick(centred), Pick(centred), Pick(centred)},
            .Velocity = RandomDirection() * Pick(_settings.Speed),
            .Age = 0,
            .Lifetime = Pick(_settings.Lifetime),
            .Width = Pick(_settings.Width),
            .Angle = Pick(_settings.Angle),
            .Spin = Pick(_settings.Spin),
            .SwayRate = Pick(_settings.SwayRate),
            .SwayPhase = Pick({0, 1}),
            .Picture = PickIndex(_settings.Pictures),
            .Colour = PickIndex(_settings.Colors),
        });
    }
}

Vector3 ParticleEmitter::RandomDirection() const {
    const Vector3 direction = _settings.Direction.Normalized();
    const float spread = _settings.Spread;
    if (_settings.Flat) return Quaternion::Euler(0, 0, Pick({-spread, spread})) * direction;

    // An even spread over the cone has evenly spread cosines.
    const float tilt = ToDegrees(std::acos(Pick({std::cos(ToRadians(spread)), 1})));
    // Crossing with a nearly parallel axis would give a vector close to zero, so steep directions
    // use Right instead of Up.
    const Vector3 across = Cross(direction, std::abs(direction.Y) < 0.9f ? Vector3::Up : Vector3::Right).Normalized();
    return Quaternion::AroundAxis(direction, Pick({0, 360})) * Quaternion::AroundAxis(across, tilt) * direction;
}

Vector3 ParticleEmitter::PlaceOf(const Particle& particle) const {
    const float age = particle.Age;
    // Drag makes the speed decay exponentially, so the travel levels off: a drag of 2 never
    // carries a particle further than 0.5 seconds at full speed would. Zero drag needs its own
    // case, as the formula divides by it.
    const float travel = _settings.Drag > 0 ? (1 - std::exp(-_settings.Drag * age)) / _settings.Drag : age;
    const float swing = std::sin(2 * Pi * (particle.SwayRate * age + particle.SwayPhase));
    return particle.Origin + particle.Velocity * travel + _settings.Gravity * (age * age / 2) + _settings.Sway * swing;
}

float ParticleEmitter::OpacityOf(const Particle& particle) const {
    // A share of zero means no fade and must not be divided by. With a FadeOut of 0.3, a life of
    // 0.85 gives 0.15 / 0.3 = 0.5.
    const auto ramp = [](float done, float share) { return share > 0 ? Clamp01(done / share) : 1; };
    const float life = particle.Age / particle.Lifetime;
    return ramp(life, _settings.FadeIn) * ramp(1 - life, _settings.FadeOut);
}

void ParticleEmitter::Draw(DrawList& list) {
    // The first two rows of a view matrix are the camera's right and up axes in world space; quads
    // built on them face the camera.
    const Vector3 right = Row(list.View(), 0);
    const Vector3 up = Row(list.View(), 1);
    list.SetTransform({});
    for (const Particle& particle : _particles) {
        // The matrix kept from birth leaves a particle where it was sent out; the current one
        // carries it along with the emitter.
        const Matrix& space = _settings.InWorldSpace ? particle.BirthSpace : Transform().LocalToWorld();
        const Sprite& picture = _settings.Pictures[particle.Picture];
        if (!picture) continue;
        const float growth = Lerp(1.0f, _settings.EndScale, particle.Age / particle.Lifetime);
        const float width = particle.Width * growth * space.Column(0).Length();
        const float angle = ToRadians(particle.Angle + particle.Spin * particle.Age);
        const Vector3 across = (right * std::cos(angle) + up * std::sin(angle)) * width;
        const Vector3 along =
            (up * std::cos(angle) - right * std::sin(angle)) * (width * picture.Size.Y / picture.Size.X);
        // The pivot is a fraction of the picture's size: 0.5 on both axes centres the quad on the
        // particle's place.
        const Vector3 corner =
            space.TransformPoint(PlaceOf(particle)) - across * picture.Pivot.X - along * picture.Pivot.Y;

        const Color colour = _settings.Colors[particle.Colour];
        const std::array<Vertex, 4> quad{
            {{corner, {0, 0}}, {corner + along, {0, 1}}, {corner + along + across, {1, 1}}, {corner + across, {1, 0}}}};
        list.AddQuads({picture, colour.WithAlpha(colour.A * OpacityOf(particle)), _settings.Blend}, quad);
    }
}

}  // namespace Engine
