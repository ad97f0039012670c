#pragma once

#include "base/Owner.h"
#include "game/model/app/AudioClipsData.h"

namespace Tarnwick::Audio {
class AudioMixerService;
}

namespace Skerrow::Game::Controllers {

/// The base of the controllers that turn signals into sound.
class AudioController : protected Base::Owner {
public:
    AudioController(Tarnwick::Audio::AudioMixerService& audioMixerService, const AudioClipsData& audioClipsData)
        : _audioMixerService(audioMixerService), _audioClipsData(audioClipsData) {}

    void PlaySfx(AudioClipType type);
    /// The sound comes even if this controller's scene has gone by then.
    void PlaySfxWithDelay(AudioClipType type, float delay);

protected:
    void PlayMusic(AudioClipType type);

private:
    Tarnwick::Audio::AudioMixerService& _audioMixerService;
    const AudioClipsData& _audioClipsData;
};

}  // namespace Skerrow::Game::Controllers
