/*
 * Puts particle emitters on a stage, steps time by hand, and reads particle counts and pixels to
 * check their timing, limits and placement. The steps end well clear of each deadline, and counts
 * of looping emitters have a tolerance of two.
 */
#include <gmock/gmock.h>

#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Stage.h"

namespace Testing {
namespace {

using namespace Engine;

class Particles : public testing::Test, public Stage {};

TEST_F(Particles, ABurstComesAfterItsDelayDiesOutAndCanBePlayedAgain) {
    auto& emitter = Add<ParticleEmitter>({}, ParticleSettings{.Pictures = {White}, .Delay = 0.5f, .Burst = 20});
    Play.StepSeconds(0.4);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    // That makes 0.9 seconds, past the delay of 0.5. After one more second the burst is about 1.4
    // seconds old and gone.
    Play.StepSeconds(0.5);
    EXPECT_EQ(emitter.ParticleCount(), 20u);
    Play.StepSeconds(1);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.Object().SetActive(false).SetActive(true);
    Play.StepSeconds(0.6);
    EXPECT_EQ(emitter.ParticleCount(), 20u);
}

TEST_F(Particles, ALoopHoldsItsRateAndIsStoppedAndClearedWithItsChildren) {
    ParticleSettings settings{.Pictures = {White}, .Looping = true, .Prewarmed = true, .Rate = 25, .Lifetime = 2};
    auto& parent = Add<ParticleEmitter>({}, settings);
    settings.MaxParticles = 10;
    auto& child = parent.Object().AddChild("Sparks").AddComponent<ParticleEmitter>(settings);
    // Prewarming gives the steady number at once: 25 a second, each living 2 seconds, makes 50.
    // The child is held to its limit of 10.
    EXPECT_NEAR(parent.ParticleCount(), 50, 2);
    Play.StepSeconds(3.3);
    EXPECT_NEAR(parent.ParticleCount(), 50, 2);
    EXPECT_LE(child.ParticleCount(), 10u);

    parent.Stop();
    Play.StepSeconds(1);
    // Nothing new has come for one second, so the older half of the 50 has died.
    EXPECT_NEAR(parent.ParticleCount(), 25, 2);
    parent.Clear();
    Play.StepSeconds(0.5);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0u);
}

TEST_F(Particles, FaceTheCameraAndFollowTheEmitterUnlessInWorldSpace) {
    for (const bool inWorld : {false, true}) {
        const ParticleSettings settings{
            .Pictures = {White}, .Colors = {Red}, .Burst = 1, .Speed = 2, .InWorldSpace = inWorld, .Lifetime = 9};
        auto& emitter = Add<ParticleEmitter>({}, settings);
        emitter.Transform().SetEulerAngles({0, 90, 0});
        Play.StepSeconds(1);
        emitter.Transform().SetPosition({3, 0, 0});
        // The particle rose 2 units in a second and follows the emitter to x = 3 unless in world
        // space. Sampling 0.3 beside its centre would miss a picture turned edge-on with the
        // emitter.
        EXPECT_THAT(PixelAt(inWorld ? 0.3f : 3.3f, 2), Shows(Red));
        EXPECT_THAT(PixelAt(inWorld ? 3 : 0, 2), Shows(Color::Black));
        emitter.Object().DestroyNow();
    }
}

}  // namespace
}  // namespace Testing
