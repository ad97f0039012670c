#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "engine/host/Console.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Engine {

/// One move of a tween's playhead, and which callbacks it runs.
class TweenPass {
public:
    TweenPass(const RunningTween& tween, bool ownCallbacks, bool innerCallbacks);

    /// A callback has killed or moved the tween, or ended its owner: the pass must do nothing more.
    bool IsCancelled() const;

    TweenPass ForChildren() const;
    TweenPass Silenced() const;

    /// Runs the callback, if there is one and it is wanted.
    template <class... Arguments>
    void Call(const std::function<void(Arguments...)>& callback, Arguments... arguments) const {
        if (callback && _ownCallbacks && !IsCancelled()) LogFaults([&] { callback(arguments...); });
    }

private:
    const RunningTween& _tween;
    uint64_t _epoch;
    bool _ownCallbacks;
    bool _innerCallbacks;
};

/// The delay, loops and callbacks around the one loop that a derived class plays.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    /// The delay and all loops; infinite for an endless tween.
    double TotalDuration() const { return Settings.Delay + PlayDuration(); }
    bool IsFinished() const { return _finished; }

    /// Moves to a time counted from the start of the delay, forwards or backwards.
    void Seek(double time, const TweenPass& pass);

    /// Restores the start values, if it has begun, so that it can play again.
    void Reset(const TweenPass& pass);

    virtual void CallKillCallbacks(const TweenPass& pass) const { pass.Call(Settings.OnKill); }

    TweenSettings Settings;

private:
    virtual double LoopDuration() const = 0;

    /// Shows the state at a time within one loop.
    virtual void Show(double time, const TweenPass& pass) = 0;
    virtual void ShowStart(const TweenPass& pass) = 0;

    double PlayDuration() const;
    int64_t LoopAt(double time) const;
    double TimeInLoop(double time) const;
    bool RunsBackwards() const { return Settings.Looping == LoopType::Yoyo && _loop % 2 == 1; }
    void FinishLoop(const TweenPass& pass);

    int64_t _loop = 0;
    bool _everBegun = false;
    bool _begun = false;
    bool _finished = false;
};

/// Changes one value.
class ValueNode final : public TweenNode {
public:
    using Begin = std::function<Tweens::Writer(bool relative)>;

    ValueNode(Base::Lifetime target, float duration, Begin begin);

private:
    double LoopDuration() const override { return _duration; }
    void Show(double time, const TweenPass& pass) override;
    void ShowStart(const TweenPass& pass) override;
    void Write(float fraction);

    Base::Lifetime _target;
    double _duration;
    Begin _begin;
    Tweens::Writer _write;
};

/// Plays other nodes, each from its own time on.
class SequenceNode final : public TweenNode {
public:
    void Append(std::unique_ptr<TweenNode> node);
    void Join(std::unique_ptr<TweenNode> node) { Insert(_lastAppendTime, std::move(node)); }
    void Insert(double time, std::unique_ptr<TweenNode> node);

    void CallKillCallbacks(const TweenPass& pass) const override;

private:
    struct Entry {
        double Time;
        std::unique_ptr<TweenNode> Node;
    };

    double LoopDuration() const override { return _duration; }
    void Show(double time, const TweenPass& pass) override;
    void ShowStart(const TweenPass& pass) override;

    /// In the order in which they begin, so that each reads the values its forerunners left.
    std::vector<Entry> _entries;
    double _duration = 0;
    double _lastAppendTime = 0;
    double _shownTime = 0;
};

}  // namespace Engine
