#pragma once

#include <vector>

#include "engine/maths/Vector.h"
#include "engine/render/Material.h"

namespace Engine {

/// A value drawn afresh for each particle; a single number converts to one.
struct Between {
    constexpr Between(float value = 0) : Min(value), Max(value) {}
    constexpr Between(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// What an emitter sends out. Lengths and directions are in the emitter's own space, angles in degrees.
struct ParticleSettings {
    /// Each particle takes one of each at random.
    std::vector<Sprite> Pictures;
    std::vector<Color> Colors{Color::White};
    Engine::Blend Blend = Blend::Alpha;

    /// Particles are sent out for this many seconds after the delay, and then again if looping.
    float Duration = 1;
    float Delay = 0;
    bool Looping = false;
    /// Starts as if it had been playing for a while.
    bool Prewarmed = false;
    bool PlaysWhenEnabled = true;
    /// Particles at the start of each round, and per second.
    int Burst = 0;
    float Rate = 0;
    int MaxParticles = 256;

    /// The size of the box around the origin in which particles are born.
    Vector3 Area;
    Vector3 Direction = Vector3::Up;
    /// How far a particle may stray from the direction; 180 is everywhere.
    float Spread = 0;
    /// It strays only by turning about the z axis.
    bool Flat = true;
    Between Speed;
    Vector3 Gravity;
    /// The rate, per second, at which the starting speed dies away.
    float Drag = 0;
    /// How far a particle swings to either side of its path, and how often a second.
    Vector3 Sway;
    Between SwayRate = 0.5f;
    /// Particles stay behind when the emitter moves.
    bool InWorldSpace = false;

    Between Lifetime = 1;
    /// The height follows from the picture.
    Between Width = 1;
    /// What the size has been multiplied by at the end of a life.
    float EndScale = 1;
    Between Angle;
    Between Spin;
    /// The shares of a life spent on appearing and on vanishing.
    float FadeIn = 0;
    float FadeOut = 0.3f;
};

}  // namespace Engine
