#pragma once

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

/// The loudspeaker. It opens with the first sound; when there is none, or it is not wanted, all runs on in silence.
class AudioDevice {
public:
    /// Names one playing of a clip; 0 is none. Using it after the sound has ended does nothing.
    using Voice = std::uint64_t;

    explicit AudioDevice(bool audible);
    ~AudioDevice();

    /// Null when there is no application.
    static AudioDevice* Find();

    Voice Play(const AudioClip& clip, bool looping, float gain);
    void SetGain(Voice voice, float gain);
    void Stop(Voice voice);
    void SetPaused(bool paused);

    /// Raised for every sound that starts, whether it can be heard or not.
    Base::Event<const AudioClip&> OnPlay;

private:
    class Output;

    bool _shouldOpen;
    std::unique_ptr<Output> _output;
    Voice _lastVoice = 0;
};

}  // namespace Engine
