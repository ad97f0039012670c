/*
 * Checks group volumes, playback timing and real mixed output without needing a sound card. The
 * sources play a constant tone written here as a WAV file, so the expected output is plain
 * arithmetic on one sample value. Tests that open a device run in a child process, which picks its
 * SDL driver through the environment before the device is made.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "support/driver/Driver.h"

namespace Testing {
namespace {

using namespace Engine;

// Low enough to add up without clipping: the loudest mix below is 8000 + 4000 = 12000, and a
// 16-bit sample reaches 32767.
constexpr std::int16_t Level = 8000;

/// A mono WAV file in which every sample is `Level`.
AudioClip WriteHum(const std::filesystem::path& file, float seconds) {
    constexpr std::uint32_t Rate = 44100;
    // Copies the value as it lies in memory, so its type decides how many bytes are written. WAV
    // is little-endian, and so must the machine be.
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    std::string samples;
    for (int i = 0; i < seconds * Rate; ++i) samples += bytes(Level);
    const auto size = static_cast<std::uint32_t>(samples.size());
    const std::uint16_t one = 1, frameBytes = 2, bits = 16;
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples. Half a second is 22050 samples, or 44100 bytes of data.
    Base::ReplaceFile(file, "RIFF" + bytes(size + 36) + "WAVEfmt " + bytes(16) + bytes(one) + bytes(one) + bytes(Rate) +
                                bytes(Rate * 2) + bytes(frameBytes) + bytes(bits) + "data" + bytes(size) + samples);
    return AudioClip("hum", file);
}

TEST(Audio, GroupVolumesMultiplyDownTheTree) {
    AudioMixer mixer;
    mixer.AddGroup("Sfx", "SfxVolume").AddGroup("Cards", "CardVolume", "Sfx").AddGroup("Music");
    EXPECT_TRUE(mixer.SetDecibels("SfxVolume", -20) && mixer.SetDecibels("CardVolume", -20));
    EXPECT_FALSE(mixer.SetDecibels("", -20));
    // -20 dB is a factor of 0.1, and Cards sits below Sfx: 0.1 * 0.1 = 0.01.
    EXPECT_NEAR(mixer.Groups()[1]->Gain(), 0.01, 1e-6);
    EXPECT_EQ(mixer.Groups()[2]->Gain(), 1);
    mixer.SetDecibels("SfxVolume", -80);
    // -80 dB counts as full silence, so the gain is exactly 0 and not merely small.
    EXPECT_EQ(mixer.Groups()[1]->Gain(), 0);
}

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
    TempFolder folder;
    Driver driver;
    auto& source = driver.AddObject("Speaker").AddComponent<AudioSource>();
    source.Clip = WriteHum(folder.Path() / "hum.wav", 0.5f);
    source.Play();
    driver.StepSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying());
    // 0.45 + 0.1 = 0.55 seconds, just past the end of the half-second clip.
    driver.StepSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Looping = true;
    source.Play();
    driver.StepSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    // Deactivating stops even a looping source, and activating it again does not resume it.
    source.Object().SetActive(false).SetActive(true);
    EXPECT_FALSE(source.IsPlaying());

    source.Clip = AudioClip("lost", folder.Path() / "lost.ogg");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(driver.TakeErrors(), testing::ElementsAre(testing::HasSubstr("'lost'")));
}

// These run in a process of their own, because the choice of an audio driver lasts for a process.
class AudioOutput : public testing::Test {
protected:
    // In this style the child starts the test program afresh instead of going on from a fork, so
    // it inherits no threads or audio state.
    AudioOutput() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void PlayWithoutADevice() {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    TempFolder folder;
    AudioDevice device(true);
    const auto voice = device.Play(WriteHum(folder.Path() / "hum.wav", 0.1f), false, 1);
    // The voice of a silent device must still be accepted by later calls.
    device.SetGain(voice, 0.5f);
    device.Stop(voice);
}

TEST_F(AudioOutput, WithoutADeviceAllRunsOnInSilence) {
    EXPECT_EXIT((PlayWithoutADevice(), std::exit(0)), testing::ExitedWithCode(0), "no audio device");
}

bool HearsEachChange() {
    TempFolder folder;
    const auto recording = folder.Path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto hears = [&](int level) {
        for (int tries = 0; tries < 1000; ++tries) {
            const std::string heard = Base::ReadFile(recording).value_or("");
            // Starts at a value no caller asks for, so a recording that is still empty is not
            // taken for silence.
            std::int16_t last = -1;
            if (heard.size() >= sizeof last) std::memcpy(&last, heard.data() + heard.size() - sizeof last, sizeof last);
            if (last == level) return true;
            // A thousand tries of 10 ms allow about ten seconds for a change to reach the file.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };

    AudioDevice device(true);
    const auto music = device.Play(WriteHum(folder.Path() / "long.wav", 11), true, 1);
    const auto effect = device.Play(WriteHum(folder.Path() / "short.wav", 0.1f), true, 0.5f);
    // 8000 at full gain plus 8000 at half gain gives 12000. Once the effect stops and the music
    // drops to a quarter, 2000 remains.
    if (!hears(Level + Level / 2)) return false;
    device.SetGain(music, 0.25f);
    device.Stop(effect);
    if (!hears(Level / 4)) return false;
    device.SetPaused(true);
    return hears(0);
}

TEST_F(AudioOutput, MixesStreamsAndEffectsAtTheirGains) {
    EXPECT_EXIT(std::exit(HearsEachChange() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Testing
