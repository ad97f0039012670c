#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class TweenNode;

/// A started tween: its playhead, and the commands that `TweenHandle` passes on.
class RunningTween {
public:
    RunningTween(std::unique_ptr<TweenNode> root, Base::Lifetime owner);
    ~RunningTween();

    bool HasOwner() const { return _owner.IsAlive(); }
    bool IsActive() const { return !_killed && HasOwner(); }
    bool IsPlaying() const;

    /// Changes with each command, which tells a move that is under way to give up.
    uint64_t Epoch() const { return _epoch; }

    void Advance(float delta, float unscaledDelta);
    void Complete(InnerCallbacks callbacks);
    void Rewind();
    void Restart();
    void SetTimeScale(float scale);
    void Kill();
    void KillSilently();

private:
    void MoveTo(double time, InnerCallbacks callbacks);

    std::unique_ptr<TweenNode> _root;
    Base::Lifetime _owner;
    double _time = 0;
    uint64_t _epoch = 0;
    bool _rewound = false;
    bool _killed = false;
};

/// Advances the world's tweens, in the order they were started.
class TweenRunner {
public:
    TweenHandle Start(std::unique_ptr<TweenNode> root, Base::Lifetime owner);
    void Advance(float delta, float unscaledDelta);
    void Clear();

private:
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

}  // namespace Engine
