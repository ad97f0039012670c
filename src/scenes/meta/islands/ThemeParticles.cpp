/*
 * Registers a template for each weather or light effect of the themes, under the key made from its
 * enum value. When a template is built, the effect is placed on the stage and given an art space,
 * and its Build function fills that with emitters, or with turning rays for the sun. AddWeather
 * gives the emitters their common behaviour: looping, already under way when shown, and fading in
 * as they fade out. FarWeather and NearWeather decide the depth at which an effect is drawn.
 */
#include "scenes/meta/islands/ThemeParticles.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "scenes/meta/MainMenuStage.h"
#include "scenes/meta/islands/Props.h"
#include "ui/meta/themes/IslandThemeViewData.h"
#include "ui/meta/themes/ThemeParticleLoader.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using MainMenuOrder::FarWeather;
using MainMenuOrder::NearWeather;
using Props::Pictures;
using Views::ParticleCommon;
using Views::ParticleUnique;

/// The widest screen and the tallest one together.
constexpr Vector3 WholeSky{1440, 2520, 0};

/// Weather has always been there, and comes and goes softly.
void AddWeather(GameObject& sky, ParticleSettings settings, int order, Vector2 position = {}) {
    settings.Looping = true;
    settings.Prewarmed = true;
    // This overwrites any FadeIn that the caller sets, so an effect chooses both with FadeOut.
    // Leaves, for example, get 0.12 for each.
    settings.FadeIn = settings.FadeOut;
    Props::AddEmitter(sky, "Particles", std::move(settings), order, position);
}

void BuildSun(GameObject& sky) {
    const Props::Prop rays = Props::AddProp(sky, "Rays", "fx/rays", FarWeather);
    rays.At({0, 300}).Zoomed(2.3f).Tinted(Palette::Paper.WithAlpha(0.24f));
    // One turn takes 150 s, or 2.4 degrees a second. The linear ease keeps that speed across the
    // loop's seam, where another would slow down or jerk.
    Tweens::Turn(rays.Pivot, {0, 0, -360}, 150).SetEase(Ease::Linear).LoopForever().Start(sky);
}

// Two layers give depth: small, slow dots far off, and larger flakes in front that fall about
// twice as fast. With lifetimes of 5 s on average, there are some 70 dots and 25 flakes at a time.
void BuildSnowfall(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/dot"}),
                .Rate = 14,
                .Area = WholeSky,
                .Direction = {-0.2f, -1, 0},
                .Speed = {50, 90},
                .Sway = {14, 0, 0},
                .SwayRate = {0.2f, 0.4f},
                .Lifetime = {4, 6},
                .Width = {10, 20}},
               FarWeather);
    AddWeather(sky,
               {.Pictures = Pictures({"fx/snowflake"}),
                .Rate = 5,
                .Area = WholeSky,
                .Direction = {-0.2f, -1, 0},
                .Speed = {110, 170},
                .Sway = {28, 0, 0},
                .SwayRate = {0.2f, 0.4f},
                .Lifetime = {4, 6},
                .Width = {26, 48},
                .Spin = {-50, 50}},
               NearWeather);
}

// About 24 flecks are alive at once, 8 a second for 3 s on average.
void BuildLightFlecks(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/sparkle", "fx/dot"}),
                .Colors = {Palette::Paper.WithAlpha(0.85f)},
                .Rate = 8,
                .Area = WholeSky,
                .Spread = 60,
                .Speed = {10, 35},
                .Sway = {10, 0, 0},
                .SwayRate = {0.1f, 0.3f},
                .Lifetime = {2, 4},
                .Width = {12, 30},
                .FadeOut = 0.5f},
               NearWeather);
}

// They fall with a slant, 0.45 to the right for each 1 down, and about 21 are in the air at a
// time.
void BuildLeafs(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/leaf"}),
                .Colors = {Color::White, Palette::Gold, Palette::Cream},
                .Rate = 3.5f,
                .Area = WholeSky,
                .Direction = {0.45f, -1, 0},
                .Speed = {110, 190},
                .Sway = {50, 10, 0},
                .SwayRate = {0.25f, 0.5f},
                .Lifetime = {5, 7},
                .Width = {28, 46},
                .Angle = {0, 360},
                .Spin = {-110, 110},
                .FadeOut = 0.12f},
               NearWeather);
}

// The streaks start between -850 and 350 and blow 340 to 780 units to the right, so the area is
// set to the left of the middle.
void BuildBeachWind(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/wind"}),
                .Colors = {Color::White.WithAlpha(0.7f)},
                .Rate = 1.1f,
                .Area = {1200, 1400, 0},
                .Direction = Vector3::Right,
                .Speed = {170, 260},
                .Lifetime = {2, 3},
                .Width = {170, 270},
                .FadeOut = 0.45f},
               FarWeather, {-250, 100});
}

// The area has no width, so all gulls start at x = -790, outside the 1440 wide sky, whose edge is
// at -720. Even the slowest covers about 105 * 16 = 1680 units and leaves beyond the right edge at
// 720. A shorter lifetime or lower speed would make gulls vanish in view. They start at heights
// from 310 to 630.
void BuildSeagulls(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/seagull"}),
                .Rate = 0.35f,
                .Area = {0, 320, 0},
                .Direction = Vector3::Right,
                .Spread = 4,
                .Speed = {105, 140},
                .Sway = {0, 16, 0},
                .SwayRate = {0.4f, 0.6f},
                .Lifetime = 16,
                .Width = {64, 110},
                .Angle = {-10, 10},
                .FadeOut = 0.02f},
               FarWeather, {-790, 470});
}

// A spread of 180 lets them set off in any direction. The area is shifted down by 200, so they
// keep mostly to the middle and lower part of the sky.
void BuildFireFlies(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/firefly"}),
                .Rate = 7,
                .Area = {1440, 1500, 0},
                .Spread = 180,
                .Speed = {10, 40},
                .Sway = {34, 22, 0},
                .SwayRate = {0.1f, 0.3f},
                .Lifetime = {3, 5},
                .Width = {40, 76},
                .FadeOut = 0.4f},
               NearWeather, {0, -200});
}

// With 0.3 a second and a life of 9 s, two or three wide bands overlap at a time, each fading
// slowly into the next.
void BuildNorthernLights(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/aurora"}),
                .Colors = {Color::White.WithAlpha(0.75f)},
                .Rate = 0.3f,
                .Area = {600, 100, 0},
                .Sway = {70, 14, 0},
                .SwayRate = {0.04f, 0.08f},
                .Lifetime = 9,
                .Width = {900, 1100},
                .Angle = {-8, 8},
                .FadeOut = 0.4f},
               FarWeather, {0, 600});
}

// The clouds of dust stay low, starting from 880 to 80 below the middle, and drift right in front
// of the scene. The start is shifted 250 to the left to make up for the drift.
void BuildDust(GameObject& sky) {
    AddWeather(sky,
               {.Pictures = Pictures({"fx/dust"}),
                .Colors = {Color::White.WithAlpha(0.7f)},
                .Rate = 2,
                .Area = {1500, 800, 0},
                .Direction = Vector3::Right,
                .Spread = 5,
                .Speed = {90, 190},
                .Lifetime = {3, 5},
                .Width = {220, 400},
                .EndScale = 1.4f,
                .FadeOut = 0.45f},
               NearWeather, {-250, -480});
}

// The Build functions get the art space and not the effect itself, which is why they can work in
// canvas units.
void Register(std::string key, void (*build)(GameObject&)) {
    Assets::RegisterTemplate(std::move(key), [build](GameObject& effect) {
        PlaceOnStage(effect.Transform());
        build(Props::AddArtSpace(effect, "Sky"));
    });
}

// The prefix comes from the loader's own class, so both sides share one definition of the key. The
// type of the enum value picks this overload or the one for unique particles.
void Register(ParticleCommon particle, void (*build)(GameObject&)) {
    Register(Base::Format(Views::ThemeParticleLoader::CommonPrefix, particle), build);
}

void Register(ParticleUnique particle, void (*build)(GameObject&)) {
    Register(Base::Format(Views::ThemeParticleLoader::UniquePrefix, particle), build);
}

}  // namespace

// A new effect needs a line here besides its Build function, or its key has no template.
void RegisterThemeParticles() {
    Register(ParticleCommon::Sun, BuildSun);
    Register(ParticleCommon::Snowfall, BuildSnowfall);
    Register(ParticleCommon::LightFlecks, BuildLightFlecks);
    Register(ParticleUnique::Leafs, BuildLeafs);
    Register(ParticleUnique::BeachWind, BuildBeachWind);
    Register(ParticleUnique::Seagulls, BuildSeagulls);
    Register(ParticleUnique::FireFlies, BuildFireFlies);
    Register(ParticleUnique::NorthernLights, BuildNorthernLights);
    Register(ParticleUnique::Dust, BuildDust);
}

}  // namespace Skerrow::Game::Scenes
