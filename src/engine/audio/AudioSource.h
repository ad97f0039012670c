#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, once or in a loop. It falls silent when it is switched off or destroyed.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning. Does nothing without a clip, or while switched off.
    void Play();
    void Stop();
    /// Follows the clock rather than the device, so it answers the same when nothing can be heard.
    bool IsPlaying() const;

    /// These two take effect with the next `Play`.
    AudioClip Clip;
    bool Looping = false;

    /// These two take effect within a frame.
    float Volume = 1;
    std::shared_ptr<const AudioGroup> Group;

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    float Gain() const;

    AudioDevice::Voice _voice = 0;
    float _appliedGain = 0;
    double _endTime = 0;
};

}  // namespace Engine
