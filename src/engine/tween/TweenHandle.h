#pragma once

#include <memory>
#include <utility>

namespace Engine {

class RunningTween;

/// Whether completing a sequence also runs the callbacks inside it; its own completion callback always runs.
enum class InnerCallbacks { Skip, Run };

/// Refers to a started tween. Every call is harmless once that has ended, or when there is none.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> running) : _running(std::move(running)) {}

    /// Not yet killed. A tween is killed when it completes, unless it is kept.
    bool IsActive() const;

    /// Active, and neither rewound nor at its end.
    bool IsPlaying() const;

    /// Stops it where it stands.
    void Kill() const;

    /// Jumps to the end; an endless tween has none and goes on.
    void Complete(InnerCallbacks callbacks = InnerCallbacks::Skip) const;
    void CompleteAndKill() const;

    /// Both go back to the start values; a rewound tween waits there for a restart.
    void Rewind() const;
    void Restart() const;

    void SetTimeScale(float scale) const;

protected:
    std::weak_ptr<RunningTween> _running;
};

/// A slot for one tween: assigning kills the one before, and so does the end of the slot, without callbacks.
class OwnedTween : public TweenHandle {
public:
    OwnedTween() = default;
    OwnedTween(TweenHandle tween) : TweenHandle(std::move(tween)) {}
    OwnedTween(OwnedTween&&) = default;
    ~OwnedTween();

    OwnedTween& operator=(OwnedTween&& other);
};

}  // namespace Engine
