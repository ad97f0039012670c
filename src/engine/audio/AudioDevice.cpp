/*
 * Plays clips through SDL_mixer: short ones from memory on one of the channels, long ones as the
 * single music stream. `AudioDevice` numbers the voices and `Output` remembers which voice each
 * channel and the stream had last, which is how a later volume change or stop finds its sound.
 * Without an `Output` voices are still numbered and `OnPlay` is still raised.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include <SDL_mixer.h>

#include "base/Numbers.h"
#include "engine/host/Console.h"
#include "engine/maths/Scalar.h"

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;
// Longer clips are decoded while they play, and only one of them plays at a time.
constexpr float LongestInMemory = 10;

AudioDevice* current = nullptr;

// Gains outside 0 to 1 are clamped first; 0.5 gives 64 of the mixer's 128.
int ToVolume(float gain) {
    return Base::RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME);
}

}  // namespace

/// An open device with its channels and its one stream.
class AudioDevice::Output {
public:
    static std::unique_ptr<Output> Open() {
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
            Console::Log("There is no audio device, so nothing will be heard");
            return nullptr;
        }
        Mix_AllocateChannels(ChannelCount);
        return std::make_unique<Output>();
    }

    // The stream and the chunks are freed by hand because the members would otherwise go only
    // after this body, when the mixer is already closed.
    ~Output() {
        _stream.reset();
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void Play(Voice voice, const AudioClip& clip, int repeats, int volume) {
        if (clip.Length() > LongestInMemory) return Stream(voice, clip, repeats, volume);
        // Chunks stay loaded until the device closes. A failed load leaves its null entry behind,
        // so that file is not read again for each play.
        auto [entry, isNew] = _chunks.try_emplace(clip.File(), nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(clip.File().c_str()));
        // This is negative when all channels are busy; the new sound is then dropped and no
        // playing one is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!entry->second || channel < 0) return;
        // The entry outlives the sound and is replaced when the channel is used again. From then
        // on the old voice matches nothing and cannot disturb the new sound.
        _channelVoices[channel] = voice;
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, entry->second.get(), repeats);
    }

    void SetVolume(Voice voice, int volume) {
        if (voice == _streamVoice) Mix_VolumeMusic(volume);
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, volume);
    }

    void Stop(Voice voice) {
        if (voice == _streamVoice) _stream.reset();
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    void Stream(Voice voice, const AudioClip& clip, int repeats, int volume) {
        // The new music is loaded before `reset` frees the old one, so a long clip takes the place
        // of the one before, even if it cannot be loaded.
        _stream.reset(Mix_LoadMUS(clip.File().c_str()));
        _streamVoice = voice;
        Mix_VolumeMusic(volume);
        if (_stream) Mix_PlayMusic(_stream.get(), repeats);
    }

    // Channels not used yet hold voice 0, so 0 would match one of them. The callers in
    // `AudioDevice` filter it out.
    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(_channelVoices, voice);
        if (found == _channelVoices.end()) return std::nullopt;
        return static_cast<int>(found - _channelVoices.begin());
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _chunks;
    std::array<Voice, ChannelCount> _channelVoices{};
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _stream{nullptr, Mix_FreeMusic};
    Voice _streamVoice = 0;
};

AudioDevice::AudioDevice(bool audible) : _shouldOpen(audible) {
    current = this;
}

AudioDevice::~AudioDevice() {
    current = nullptr;
}

AudioDevice* AudioDevice::Find() {
    return current;
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool looping, float gain) {
    // The flag is cleared by the first play, so a device that fails to open is not tried again.
    if (std::exchange(_shouldOpen, false)) _output = Output::Open();
    const Voice voice = ++_lastVoice;
    if (_output) _output->Play(voice, clip, looping ? -1 : 0, ToVolume(gain));
    OnPlay.Raise(clip);
    return voice;
}

void AudioDevice::SetGain(Voice voice, float gain) {
    if (_output && voice) _output->SetVolume(voice, ToVolume(gain));
}

void AudioDevice::Stop(Voice voice) {
    if (_output && voice) _output->Stop(voice);
}

void AudioDevice::SetPaused(bool paused) {
    if (!_output) return;
    (paused ? Mix_Pause : Mix_Resume)(-1);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace Engine
