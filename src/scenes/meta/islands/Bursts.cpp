/*
 * Supplies ready-made particle settings, each returned as a fresh value that a caller can hand to
 * an emitter as it is or adjust first. The trail loops at a steady rate, while the others set one
 * burst whose size the caller chooses.
 */
#include "scenes/meta/islands/Bursts.h"

#include "scenes/meta/islands/Props.h"

namespace Skerrow::Game::Scenes {

namespace Bursts {

using Engine::Color;
using Engine::ParticleSettings;

// `speed` is the upper limit, and the slowest particles get 45 percent of it. A speed of 1000
// gives a range of 450 to 1000, so the burst fills its area instead of forming a ring.
ParticleSettings Sparkles(int count, float speed) {
    return {.Pictures = Props::Pictures({"fx/star", "fx/sparkle"}),
            .Colors = {Palette::Gold, Palette::Paper},
            .Burst = count,
            .Spread = 180,
            .Speed = {speed * 0.45f, speed},
            .Drag = 3.5f,
            .Lifetime = {0.5f, 0.9f},
            .Width = {36, 76},
            .EndScale = 0.4f,
            .Angle = {0, 360},
            .Spin = {-180, 180}};
}

// World space keeps the sparkles where they were born while the emitter moves on. Otherwise they
// would travel with it and leave no trail. At 30 a second and at most 0.45 s of life, about 14
// exist at a time.
ParticleSettings Trail() {
    return {.Pictures = Props::Pictures({"fx/sparkle"}),
            .Colors = {Palette::Gold, Palette::Paper},
            .Looping = true,
            .Rate = 30,
            .Area = {50, 50, 0},
            .InWorldSpace = true,
            .Lifetime = {0.25f, 0.45f},
            .Width = {30, 54},
            .EndScale = 0.2f,
            .Angle = {0, 90}};
}

// Gravity is weak next to that of the debris, and drag and sway slow the pieces further, so they
// flutter.
ParticleSettings Confetti(int count) {
    return {.Pictures = Props::Pictures({"fx/confetti"}),
            .Colors = {Palette::Gold, Palette::Warn, Palette::Go, Palette::Accent, Palette::Blue, Palette::Paper},
            .Burst = count,
            .Spread = 50,
            .Speed = {700, 1900},
            .Gravity = {0, -520, 0},
            .Drag = 2.6f,
            .Sway = {16, 0, 0},
            .SwayRate = {1, 2},
            .Lifetime = {1.3f, 2},
            .Width = {22, 38},
            .Angle = {0, 360},
            .Spin = {-400, 400}};
}

// There is no drag, so a clod thrown straight up at 1000 peaks after about 0.42 s, some 208 units
// up. Even the shortest lifetime outlasts that, so it is seen to fall.
ParticleSettings Debris(int count) {
    return {.Pictures = Props::Pictures({"fx/debris"}),
            .Burst = count,
            .Spread = 55,
            .Speed = {450, 1000},
            .Gravity = {0, -2400, 0},
            .Lifetime = {0.55f, 0.85f},
            .Width = {24, 52},
            .Angle = {0, 360},
            .Spin = {-400, 400}};
}

// The gravity is positive, so the puffs drift upwards. They grow as they fade, the widest from 170
// to 238 units.
ParticleSettings Puffs(int count, Color color) {
    return {.Pictures = Props::Pictures({"fx/puff"}),
            .Colors = {color},
            .Burst = count,
            .Area = {90, 50, 0},
            .Spread = 110,
            .Speed = {180, 520},
            .Gravity = {0, 90, 0},
            .Drag = 3,
            .Lifetime = {0.6f, 1},
            .Width = {100, 170},
            .EndScale = 1.4f,
            .Angle = {0, 360},
            .Spin = {-60, 60},
            .FadeOut = 0.5f};
}

}  // namespace Bursts

}  // namespace Skerrow::Game::Scenes
