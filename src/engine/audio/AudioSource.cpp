/*
 * Starts a clip on the device and keeps its own end time on the unscaled clock, so that playing
 * does not depend on a device. `Play` always stops the previous voice first.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/host/FrameClock.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (!IsActiveAndEnabled() || Clip.Length() <= 0) return;
    // A loop never reaches its end time; `Stop` ends it by setting the time to 0.
    _endTime = Looping ? std::numeric_limits<double>::infinity() : Time().UnscaledNow() + Clip.Length();
    _appliedGain = Gain();
    if (AudioDevice* device = AudioDevice::Find()) _voice = device->Play(Clip, Looping, _appliedGain);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Find()) device->Stop(_voice);
    _voice = 0;
    _endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Time().UnscaledNow() < _endTime;
}

void AudioSource::OnLateUpdate() {
    // The device is called only when the volume or a group above has changed the gain.
    if (!_voice || Gain() == _appliedGain) return;
    _appliedGain = Gain();
    if (AudioDevice* device = AudioDevice::Find()) device->SetGain(_voice, _appliedGain);
}

float AudioSource::Gain() const {
    return Volume * (Group ? Group->Gain() : 1);
}

}  // namespace Engine
