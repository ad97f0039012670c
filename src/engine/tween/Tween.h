#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/Owner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class SequenceNode;
class TweenNode;

enum class LoopType { Restart, Yoyo };

/// How a tween or a sequence plays.
struct TweenSettings {
    static constexpr int Endless = -1;

    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Easing Curve = Ease::OutQuad;
    bool Relative = false;

    // Inside a sequence these three follow the sequence.
    float TimeScale = 1;
    bool Unscaled = false;
    bool Kept = false;

    std::function<void()> OnStart;
    std::function<void(float)> OnUpdate;
    std::function<void()> OnLoop;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;
};

/// A tween or sequence that is being put together. It does nothing until it is started or put into a sequence.
class TweenDraft {
public:
    explicit TweenDraft(std::unique_ptr<TweenNode> node);
    TweenDraft(TweenDraft&&) noexcept;
    TweenDraft& operator=(TweenDraft&&) noexcept;
    ~TweenDraft();

    /// It first moves in the next tween phase. When the owner ends, it vanishes without another callback.
    TweenHandle Start(const Base::Owner& owner);

protected:
    friend class Sequence;

    /// These throw when the draft has been used up.
    TweenNode& Node();
    TweenSettings& Settings();
    std::unique_ptr<TweenNode> TakeNode();

private:
    std::unique_ptr<TweenNode> _node;
};

/// The chained setters that tweens and sequences share. Each gives the draft on, so none can be left unstarted.
template <class Self>
class TweenOptions : public TweenDraft {
public:
    using Callback = std::function<void()>;
    using TweenDraft::TweenDraft;

    /// Waits once, before the first loop. Start values are read after it.
    Self SetDelay(float seconds) && { return With(&TweenSettings::Delay, seconds); }

    Self SetLoops(int count, LoopType type = LoopType::Restart) && {
        Settings().Looping = type;
        return With(&TweenSettings::Loops, count);
    }
    Self LoopForever(LoopType type = LoopType::Restart) && {
        return std::move(*this).SetLoops(TweenSettings::Endless, type);
    }

    Self SetTimeScale(float scale) && { return With(&TweenSettings::TimeScale, scale); }

    /// Ignores the game's time scale.
    Self Unscaled() && { return With(&TweenSettings::Unscaled, true); }

    /// Stays active at its end, so that it can be restarted.
    Self KeepAfterCompletion() && { return With(&TweenSettings::Kept, true); }

    /// After the delay, the first time it plays.
    Self OnStart(Callback callback) && { return With(&TweenSettings::OnStart, std::move(callback)); }

    /// After each move, with the elapsed fraction of the present loop, not eased.
    Self OnUpdate(std::function<void(float)> callback) && {
        return With(&TweenSettings::OnUpdate, std::move(callback));
    }

    /// At the end of each loop.
    Self OnLoop(Callback callback) && { return With(&TweenSettings::OnLoop, std::move(callback)); }
    Self OnComplete(Callback callback) && { return With(&TweenSettings::OnComplete, std::move(callback)); }

    /// When it is killed, which includes after completing.
    Self OnKill(Callback callback) && { return With(&TweenSettings::OnKill, std::move(callback)); }

protected:
    template <class T>
    Self With(T TweenSettings::*setting, T value) {
        Settings().*setting = std::move(value);
        return std::move(static_cast<Self&>(*this));
    }
};

/// The change of one value over time; `Tweens.h` has the functions that make them.
class [[nodiscard]] Tween : public TweenOptions<Tween> {
public:
    using TweenOptions::TweenOptions;

    Tween SetEase(Easing ease) && { return With(&TweenSettings::Curve, ease); }

    /// The end value is an offset from the start value.
    Tween Relative() && { return With(&TweenSettings::Relative, true); }
};

/// Tweens, pauses and callbacks on one timeline. On a named sequence the adding calls work in place.
class [[nodiscard]] Sequence : public TweenOptions<Sequence> {
public:
    Sequence();

    /// After everything so far.
    Sequence& Append(TweenDraft&& tween) &;
    Sequence& AppendInterval(float seconds) &;
    Sequence& AppendCallback(Callback callback) &;

    /// Together with what was appended last.
    Sequence& Join(TweenDraft&& tween) &;

    /// At a time in seconds.
    Sequence& Insert(float time, TweenDraft&& tween) &;
    Sequence& InsertCallback(float time, Callback callback) &;

    Sequence Append(TweenDraft&& tween) && { return std::move(Append(std::move(tween))); }
    Sequence AppendInterval(float seconds) && { return std::move(AppendInterval(seconds)); }
    Sequence AppendCallback(Callback callback) && { return std::move(AppendCallback(std::move(callback))); }
    Sequence Join(TweenDraft&& tween) && { return std::move(Join(std::move(tween))); }
    Sequence Insert(float time, TweenDraft&& tween) && { return std::move(Insert(time, std::move(tween))); }
    Sequence InsertCallback(float time, Callback callback) && {
        return std::move(InsertCallback(time, std::move(callback)));
    }

private:
    SequenceNode& Timeline();
};

}  // namespace Engine
