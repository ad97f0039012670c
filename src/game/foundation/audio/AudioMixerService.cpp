/*
 * Sounds play on child objects that each carry an AudioSource: one for music and a fixed pool for
 * effects. PlaySfx claims a free pool item, routes it to its track's group, plays it, and starts a
 * routine that frees the item once the clip's length has passed. The two overall volumes go to the
 * mixer as decibels, while the volume given with a clip goes to its source.
 */
#include "game/foundation/audio/AudioMixerService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Audio {

namespace {

// The scale is linear in decibels: 0 gives -80, 0.5 gives -40 and 1 gives 0. Values outside 0 to 1
// are clamped first.
float ToDecibels(float volume) {
    return std::lerp(AudioMixerService::MuteValue, AudioMixerService::MaxVolumeValue, std::clamp(volume, 0.0f, 1.0f));
}

void Play(Engine::AudioSource& source, Engine::AudioClip clip, float volume) {
    source.Clip = std::move(clip);
    source.Volume = volume;
    // The object has been inactive since it was added or last stopped, so it is switched on before
    // playing.
    source.Object().SetActive(true);
    source.Play();
}

void Stop(Engine::AudioSource& source) {
    source.Stop();
    source.Clip = {};
    source.Object().SetActive(false);
}

}  // namespace

Engine::AudioMixer AudioMixerService::StandardMixer() {
    Engine::AudioMixer mixer;
    mixer.AddGroup(MusicGroup, MusicVolumeParam).AddGroup(SfxGroup, SfxVolumeParam);
    for (const char* group : {UserInterfaceGroup, CardsGroup, OthersGroup}) mixer.AddGroup(group, {}, SfxGroup);
    return mixer;
}

AudioMixerService::AudioMixerService(Engine::AudioMixer audioMixer, int sfxPoolSize)
    : _audioMixer(std::move(audioMixer)), _musicAudioSource(AddSource("Music Source")) {
    _musicAudioSource->Looping = true;
    for (int i = 0; i < sfxPoolSize; ++i) _audioPool.push_back({.Source = AddSource("SFx Source")});
    for (const auto& group : _audioMixer.Groups()) {
        // Music stays out of the tracks, so PlaySfx drops a clip sent to that name.
        if (group->Name == MusicGroup) {
            _musicAudioSource->Group = group;
        } else {
            _tracks[group->Name] = group;
        }
    }
}

void AudioMixerService::SetMusicVolume(float volume) {
    _musicVolume = volume;
    _audioMixer.SetDecibels(MusicVolumeParam, ToDecibels(volume));
}

void AudioMixerService::SetSfxVolume(float volume) {
    _sfxVolume = volume;
    _audioMixer.SetDecibels(SfxVolumeParam, ToDecibels(volume));
}

void AudioMixerService::PlayMusic(Engine::AudioClip clip, float volume) {
    // Without a clip, music that is already playing goes on.
    if (!clip) return;
    StopMusic();
    Play(*_musicAudioSource, std::move(clip), volume);
}

void AudioMixerService::StopMusic() {
    if (_musicAudioSource) Stop(*_musicAudioSource);
}

std::uint64_t AudioMixerService::PlaySfx(std::string_view track, Engine::AudioClip clip, float volume) {
    const auto group = _tracks.find(track);
    const auto item = std::ranges::find(_audioPool, false, &AudioPoolItem::IsPlaying);
    if (group == _tracks.end() || !clip || volume == 0 || item == _audioPool.end()) return 0;

    item->IsPlaying = true;
    item->Source->Group = group->second;
    // The clip is copied, not moved, because its length is still needed below.
    Play(*item->Source, clip, volume);
    FreeAfter(clip.Length(), &*item).Start(*this);
    // Counting starts at 1, which leaves 0 to mean that nothing was played.
    return ++_idCounter;
}

Engine::Routine AudioMixerService::PlayOneShotSoundWithDelay(float delay, std::string track, Engine::AudioClip clip,
                                                             float volume) {
    co_await Engine::WaitSeconds(delay);
    PlaySfx(track, clip, volume);
}

Engine::AudioSource& AudioMixerService::AddSource(std::string name) {
    return Object().AddChild(std::move(name)).SetActive(false).AddComponent<Engine::AudioSource>();
}

Engine::Routine AudioMixerService::FreeAfter(float delay, AudioPoolItem* item) {
    co_await Engine::WaitSeconds(delay);
    Stop(*item->Source);
    item->IsPlaying = false;
}

}  // namespace Tarnwick::Audio
