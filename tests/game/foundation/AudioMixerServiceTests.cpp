/*
 * Plays a generated one-second clip through the mixer service and moves simulated time past its
 * end to see which sources are still active. The service gets two effect sources, so the clip's
 * length and that number decide when an effect is dropped. Volumes are checked on the mixer group
 * of a sounding source.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/audio/AudioCollection.h"
#include "game/foundation/audio/AudioMixerService.h"
#include "support/host/HostFixture.h"

namespace Tarnwick::Audio {
namespace {

using namespace std::string_literals;
using testing::IsEmpty;
using testing::SizeIs;

class Mixer : public testing::Test, protected Testing::HostFixture {
protected:
    /// 4096 samples of 8 bits at 4096 Hz.
    Engine::AudioClip OneSecondClip() {
        // The s suffix builds the string from the literal's full length; as a plain C string it
        // would end at the first zero byte.
        const std::string header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x10\0\0\0\x10\0\0\1\0\x08\0data\0\x10\0\0"s;
        const auto file = Host().DataPath() / "clip.wav";
        Base::ReplaceFile(file, header + std::string(4096, '\x80'));
        return {"clip", file};
    }

    std::vector<Engine::AudioSource*> Sounding() const {
        return service.Object().FindAllInChildren<Engine::AudioSource>(Engine::Search::ActiveOnly);
    }

    std::uint64_t PlayEffect() { return service.PlaySfx(AudioMixerService::SfxGroup, clip, 1); }

    const Engine::AudioClip clip = OneSecondClip();
    AudioMixerService& service = AddComponent<AudioMixerService>(AudioMixerService::StandardMixer(), 2);
};

// The three refused calls return 0 and use up no id, so the first effect played gets 1. At 0.9 s
// both sources are busy and a third effect is dropped; at 1.1 s both are free, and the next id is
// 3.
TEST_F(Mixer, EffectsAreDroppedUntilASourceComesFreeAndDroppedOnesUseNoId) {
    EXPECT_EQ(service.PlaySfx(AudioMixerService::MusicGroup, clip, 1), 0u);
    EXPECT_EQ(service.PlaySfx(AudioMixerService::SfxGroup, {}, 1), 0u);
    EXPECT_EQ(service.PlaySfx(AudioMixerService::SfxGroup, clip, 0), 0u);
    EXPECT_EQ(PlayEffect(), 1u);
    EXPECT_EQ(PlayEffect(), 2u);
    StepSeconds(0.9);
    EXPECT_EQ(PlayEffect(), 0u);
    StepSeconds(0.2);
    EXPECT_THAT(Sounding(), IsEmpty());
    EXPECT_EQ(PlayEffect(), 3u);
}

TEST_F(Mixer, ADelayedEffectWaitsAndFollowsTheEffectsVolume) {
    service.PlayOneShotSoundWithDelay(0.5f, AudioMixerService::CardsGroup, clip, 1).Start(service);
    StepSeconds(0.4);
    EXPECT_THAT(Sounding(), IsEmpty());
    StepSeconds(0.2);
    // An ASSERT, because the lines below index the first element.
    ASSERT_THAT(Sounding(), SizeIs(1));
    service.SetSfxVolume(0);
    EXPECT_EQ(Sounding()[0]->Group->Gain(), 0);
}

// An empty clip does not replace the music in play. A clip of one second still sounding after
// three has looped. The volume is limited to 0 to 1 and spread over 80 decibels: 0.5 gives -80 +
// 0.5 * 80 = -40, while 2 counts as 1 and gives 0.
TEST_F(Mixer, MusicLoopsUntilStoppedAtAVolumeSetInDecibels) {
    service.PlayMusic(clip, 1);
    service.PlayMusic({}, 1);
    StepSeconds(3);
    ASSERT_THAT(Sounding(), SizeIs(1));
    EXPECT_TRUE(Sounding()[0]->IsPlaying());

    for (const auto& [volume, decibels] : {std::pair{0.5f, -40}, {2.0f, 0}, {-1.0f, -80}}) {
        service.SetMusicVolume(volume);
        EXPECT_EQ(Sounding()[0]->Group->Decibels, decibels);
    }
    service.StopMusic();
    EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(Mixer, ACollectionHasNoClipForAnEmptyOrMissingBank) {
    const AudioCollection collection{.Banks = {ClipBank{}, ClipBank{{clip}}}};
    EXPECT_FALSE(collection[0]);
    EXPECT_EQ(collection[1], clip);
    EXPECT_FALSE(collection[2]);
}

}  // namespace
}  // namespace Tarnwick::Audio
