#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Owner.h"

namespace Engine {

class Component;
struct RunningRoutine;

/// What a routine waits for; made by the functions at the end of this file.
class [[nodiscard]] Wait {
public:
    Wait() = default;
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}
    Wait(float seconds, bool unscaled);

    bool IsOver() const;

private:
    std::function<bool()> _condition;
    int64_t _firstFrame = 0;
    double _deadline = 0;
    bool _unscaled = false;
};

/// Refers to a started routine, if any. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

/// A coroutine that spans frames. It does nothing until it is started, or awaited by another routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs at once up to the first wait, and ends with the owner. What it throws is logged.
    RoutineHandle Start(const Base::Owner& owner) &&;

    /// Also ends when the component's object becomes inactive, and does not start while it is.
    RoutineHandle Start(Component& owner) &&;

    // For driving a routine by hand.

    bool IsDone() const { return !_frame || _frame.done(); }
    bool IsWaitOver() const;

    /// Runs up to the next wait, whether or not the present one is over. False at the end; passes exceptions on.
    bool Step();

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}
    Frame Innermost() const;
    void ResumeInnermost();
    bool IsBetweenWaits() const;

    Frame _frame;
};

class Routine::promise_type {
public:
    /// Suspends unless the wait is already over.
    struct WaitAwaiter {
        bool await_ready() const { return Over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
        bool Over;
    };

    /// Hands over to the inner routine, and passes its exception on.
    struct InnerAwaiter {
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { Promise->FinishInner(); }
        promise_type* Promise;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    WaitAwaiter await_transform(const Wait& wait);
    InnerAwaiter await_transform(Routine&& inner);

private:
    friend class Routine;

    void FinishInner();

    Wait _wait;
    bool _waiting = false;
    Routine _inner{Frame()};
    std::exception_ptr _error;
};

inline Wait NextFrame() {
    return Wait(0, false);
}

/// Game time, and at least until the next frame.
inline Wait WaitSeconds(float seconds) {
    return Wait(seconds, false);
}
inline Wait WaitUnscaledSeconds(float seconds) {
    return Wait(seconds, true);
}

/// Asks at once, and then once a frame.
template <class Condition>
Wait WaitUntil(Condition&& condition) {
    // GCC 12 destroys such captures twice inside co_await. The routine's own variables outlast the wait.
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "Capture by reference in a condition");
    return Wait(std::function<bool()>(condition));
}

}  // namespace Engine
