#pragma once

namespace Tarnwick::Audio {

/// The two volumes that the player controls, each from 0 (silent) to 1 (full).
class IAudioMixerService {
public:
    virtual ~IAudioMixerService() = default;

    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual float SfxVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
};

}  // namespace Tarnwick::Audio
