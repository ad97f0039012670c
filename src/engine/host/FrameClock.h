#pragma once

#include <cstdint>

namespace Engine {

/// Time as frames see it, in seconds: it moves once a frame, and game time follows the time scale.
class FrameClock {
public:
    /// Game time takes no longer step than this, so that a stall does not skip an animation.
    static constexpr double LongestStep = 1.0 / 3;

    FrameClock();

    void BeginFrame();

    int64_t FrameCount() const { return _frameCount; }
    float Delta() const { return static_cast<float>(_delta); }
    float UnscaledDelta() const { return static_cast<float>(_unscaledDelta); }

    /// Game time and real time from the host's start to the start of this frame.
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }

    /// Real time since the host's start, read at this instant; any thread may ask.
    double Realtime() const;

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

private:
    const int64_t _startTicks;
    int64_t _frameCount = 0;
    double _delta = 0;
    double _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    float _scale = 1;
};

/// The current host's clock.
FrameClock& Time();

}  // namespace Engine
