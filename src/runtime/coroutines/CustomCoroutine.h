#pragma once

#include <concepts>
#include <functional>

#include "base/Owner.h"
#include "runtime/coroutines/CoroutineStack.h"
#include "runtime/coroutines/ICoroutineWait.h"

namespace Korvane::Core::CustomCoroutines {

/// One routine of the scheduler, with its place in a chain of parents and children, its time-out and its handlers.
/// It steps and ends on its dispatcher's thread, and an error that no handler takes ends its parent too.
class CustomCoroutine : public std::enable_shared_from_this<CustomCoroutine>, private Base::Owner {
public:
    static CoroutinePtr Wrap(Enumerator enumerator);
    static CoroutinePtr Wrap(CoroutinePtr coroutine) { return coroutine; }
    ~CustomCoroutine();

    /// Must come before `Start`.
    void Prepare(Util::ThreadDispatcherBase& threadDispatcher, AdapterList coroutineAdapters);
    void Start();
    void Stop(std::exception_ptr error = nullptr);

    /// Runs until the routine has to wait. False once it has ended.
    bool MoveNext();

    /// In seconds; 0 means none.
    float Timeout() const { return _timeout; }
    void SetTimeout(float seconds);
    bool IsTimeout() const;

    /// The function receives the error the routine ended with, or null; at once if it has already ended.
    CoroutinePtr OnFinished(std::function<void(std::exception_ptr)> function);
    CoroutinePtr Finally(std::function<void()> function);

    /// Handles an error of type `E`. The handler takes the error and, if it wants, the stack.
    template <class E, class Handler>
    CoroutinePtr TryCatch(Handler handler) {
        return OnFinished([this, handler = std::move(handler)](std::exception_ptr error) mutable {
            try {
                if (error && !_handled) std::rethrow_exception(error);
            } catch (const E& caught) {
                if constexpr (std::invocable<Handler&, const E&, const CoroutineStack&>) {
                    handler(caught, _stack);
                } else {
                    handler(caught);
                }
                _handled = true;
            } catch (...) {
                // Left to another handler, or to the parent.
            }
        });
    }

    CoroutinePtr Parent() const { return _parent.lock(); }
    const CoroutinePtr& Child() const { return _child; }
    bool Started() const { return _started; }
    bool Executed() const { return _executed; }
    bool Handled() const { return _handled; }
    const std::exception_ptr& ExceptionThrown() const { return _exceptionThrown; }
    const std::string& ToString() const { return _wrappedEnum.TypeName(); }

    Base::Event<std::exception_ptr> FinishCallback;
    Base::Event<> OnRunStart;
    Base::Event<> OnRunEnd;
    Base::Event<CustomCoroutine&> ChildStarted;
    Base::Event<const UnhandledCoroutineExceptionEventArgs&> UnhandledException;

private:
    explicit CustomCoroutine(Enumerator enumerator);

    bool Advance();
    /// False if the routine can go on at once.
    bool WaitFor(Yielded value);
    bool RunChild(const CoroutinePtr& child);
    WaitPtr WaitForTask(const Base::Task<>& task);
    bool Suspend(const WaitPtr& wait);
    void ArmTimeout();
    void End(std::exception_ptr error);
    void Finish(std::exception_ptr error);
    void PassOnOutcome();

    /// An action that runs `work` on the dispatcher's thread, unless the routine is gone by then.
    Util::Action OnDispatcher(std::function<void(CustomCoroutine&)> work);

    Enumerator _wrappedEnum;
    const float _startTime;
    Util::ThreadDispatcherBase* _threadDispatcher = nullptr;
    Util::DispatcherHandle _dispatch;
    AdapterList _coroutineAdapters;
    std::weak_ptr<CustomCoroutine> _parent;
    CoroutinePtr _child;
    WaitPtr _current;
    CoroutineStack _stack;
    std::exception_ptr _exceptionThrown;
    std::shared_ptr<Util::ITimer> _timeoutTimer;
    float _timeout = 0;
    bool _started = false;
    bool _executed = false;
    bool _handled = false;
    bool _willRunParent = false;  // Its parent is running it right now, and goes on by itself.
};

}  // namespace Korvane::Core::CustomCoroutines
