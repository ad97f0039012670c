/*
 * Looks up the clip for a sound type and passes it to the shared mixer service at full volume, at
 * once or after a delay.
 */
#include "shell/audio/AudioController.h"

#include "game/foundation/audio/AudioMixerService.h"

namespace Skerrow::Game::Controllers {

using Tarnwick::Audio::AudioMixerService;

namespace {

constexpr float FullVolume = 1;

}  // namespace

void AudioController::PlaySfx(AudioClipType type) {
    _audioMixerService.PlaySfx(AudioMixerService::SfxGroup, _audioClipsData.GetClip(type), FullVolume);
}

void AudioController::PlaySfxWithDelay(AudioClipType type, float delay) {
    // Started on the mixer service rather than on this controller, which lets the sound outlast
    // it.
    _audioMixerService
        .PlayOneShotSoundWithDelay(delay, AudioMixerService::SfxGroup, _audioClipsData.GetClip(type), FullVolume)
        .Start(_audioMixerService);
}

void AudioController::PlayMusic(AudioClipType type) {
    // The running track is stopped even when the new clip is the same one.
    _audioMixerService.StopMusic();
    _audioMixerService.PlayMusic(_audioClipsData.GetClip(type), FullVolume);
}

}  // namespace Skerrow::Game::Controllers
