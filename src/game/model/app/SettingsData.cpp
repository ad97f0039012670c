/*
 * Stores the music and sound-effect switches and turns each into a mixer volume of 1 or 0.
 */
#include "game/model/app/SettingsData.h"

namespace Skerrow::Game::Models::Data {

SettingsData::SettingsData(Tarnwick::Audio::IAudioMixerService& audioMixerService)
    : _audioMixerService(audioMixerService) {
    // Writes the stored values back to themselves so that the mixer receives matching volumes at
    // construction.
    SetMusicActive(MusicActive());
    SetSfxActive(SfxActive());
}

void SettingsData::SetMusicActive(bool active) {
    _musicActive.SetValue(active);
    _audioMixerService.SetMusicVolume(active ? 1.0f : 0.0f);
}

void SettingsData::SetSfxActive(bool active) {
    _sfxActive.SetValue(active);
    _audioMixerService.SetSfxVolume(active ? 1.0f : 0.0f);
}

}  // namespace Skerrow::Game::Models::Data
