#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/foundation/audio/IAudioMixerService.h"

namespace Engine {
class AudioSource;
}

namespace Tarnwick::Audio {

/// Plays one looping piece of music, and effects on a fixed pool of sources, through the groups of a mixer.
class AudioMixerService : public Engine::Component, public IAudioMixerService {
public:
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* SfxGroup = "Sfx";
    static constexpr const char* UserInterfaceGroup = "UI";
    static constexpr const char* CardsGroup = "Cards";
    static constexpr const char* OthersGroup = "Others";

    static constexpr const char* MusicVolumeParam = "MusicVolume";
    static constexpr const char* SfxVolumeParam = "SfxVolume";
    static constexpr float MuteValue = -80;
    static constexpr float MaxVolumeValue = 0;

    /// A mixer with the five groups above, in which the effects volume governs all but the music.
    static Engine::AudioMixer StandardMixer();

    explicit AudioMixerService(Engine::AudioMixer audioMixer = StandardMixer(), int sfxPoolSize = 16);

    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    float SfxVolume() const override { return _sfxVolume; }
    void SetSfxVolume(float volume) override;

    /// Starts from the beginning, also when that clip is already playing.
    void PlayMusic(Engine::AudioClip clip, float volume);
    void StopMusic();

    /// The id of this playing, or 0 when it is dropped: unknown track, no clip, no volume or no free source.
    std::uint64_t PlaySfx(std::string_view track, Engine::AudioClip clip, float volume);

    /// To be started on this service; the delay is in game time.
    Engine::Routine PlayOneShotSoundWithDelay(float delay, std::string track, Engine::AudioClip clip, float volume);

private:
    struct AudioPoolItem {
        Engine::Handle<Engine::AudioSource> Source;
        bool IsPlaying = false;
    };

    Engine::AudioSource& AddSource(std::string name);
    Engine::Routine FreeAfter(float delay, AudioPoolItem* item);

    Engine::AudioMixer _audioMixer;
    std::map<std::string, std::shared_ptr<const Engine::AudioGroup>, std::less<>> _tracks;
    Engine::Handle<Engine::AudioSource> _musicAudioSource;
    /// Never resized after construction, so routines can point at its items.
    std::vector<AudioPoolItem> _audioPool;
    float _musicVolume = 1;
    float _sfxVolume = 1;
    std::uint64_t _idCounter = 0;
};

}  // namespace Tarnwick::Audio
