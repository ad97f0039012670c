#include "runtime/coroutines/CustomCoroutine.h"

#include "core/util/TimeUtil.h"
#include "runtime/coroutines/Waits.h"

namespace Korvane::Core::CustomCoroutines {

CustomCoroutine::CustomCoroutine(Enumerator enumerator)
    : _wrappedEnum(std::move(enumerator)), _startTime(Util::TimeUtil::CurrentTime()) {}

CustomCoroutine::~CustomCoroutine() {
    if (_timeoutTimer) _timeoutTimer->Cancel();
    if (_current) _current->Cancel();
}

CoroutinePtr CustomCoroutine::Wrap(Enumerator enumerator) {
    return CoroutinePtr(new CustomCoroutine(std::move(enumerator)));
}

void CustomCoroutine::Prepare(Util::ThreadDispatcherBase& threadDispatcher, AdapterList coroutineAdapters) {
    _threadDispatcher = &threadDispatcher;
    _dispatch = threadDispatcher.Handle();
    _coroutineAdapters = std::move(coroutineAdapters);
}

void CustomCoroutine::Start() {
    if (std::exchange(_started, true)) return;
    ArmTimeout();
    OnDispatcher (&CustomCoroutine::MoveNext)();
}

void CustomCoroutine::Stop(std::exception_ptr error) {
    if (!_threadDispatcher) return End(std::move(error));
    OnDispatcher([error](CustomCoroutine& self) { self.End(error); })();
}

bool CustomCoroutine::MoveNext() {
    const CoroutinePtr self = shared_from_this();  // Ending lets go of the routine.
    try {
        while (!_executed) {
            _child = nullptr;
            _current = nullptr;
            if (!Advance()) End(nullptr);
            if (!_executed && WaitFor(_wrappedEnum.TakeCurrent())) break;
        }
    } catch (...) {
        End(std::current_exception());
    }
    return !_executed;
}

void CustomCoroutine::SetTimeout(float seconds) {
    _timeout = seconds;
    ArmTimeout();
}

bool CustomCoroutine::IsTimeout() const {
    return _timeout > 0 && Util::TimeUtil::CurrentTime() - _startTime > _timeout;
}

CoroutinePtr CustomCoroutine::OnFinished(std::function<void(std::exception_ptr)> function) {
    const auto report = [this, function = std::move(function)](std::exception_ptr error) {
        if (!_threadDispatcher) return function(error);
        _dispatch.Invoke([keptAlive = shared_from_this(), function, error] { function(error); });
    };
    if (_executed) {
        report(_exceptionThrown);
    } else {
        Follow(FinishCallback, report);
    }
    return shared_from_this();
}

CoroutinePtr CustomCoroutine::Finally(std::function<void()> function) {
    return OnFinished([function = std::move(function)](std::exception_ptr) { function(); });
}

bool CustomCoroutine::Advance() {
    OnRunStart.Raise();
    try {
        const bool more = _wrappedEnum.MoveNext();
        OnRunEnd.Raise();
        return more;
    } catch (...) {
        OnRunEnd.Raise();
        throw;
    }
}

bool CustomCoroutine::WaitFor(Yielded value) {
    for (const auto& adapter : _coroutineAdapters) {
        if (const WaitPtr converted = adapter->Convert(value)) return Suspend(converted);
    }
    if (const auto* child = std::get_if<CoroutinePtr>(&value); child && *child) return RunChild(*child);
    if (const auto* error = std::get_if<std::exception_ptr>(&value); error && *error) std::rethrow_exception(*error);
    if (const auto* task = std::get_if<Base::Task<>>(&value)) return Suspend(WaitForTask(*task));
    if (const auto* wait = std::get_if<WaitPtr>(&value); wait && *wait) return Suspend(*wait);
    const std::string text = std::holds_alternative<Engine::Wait>(value) ? "Engine::Wait" : "";
    throw Base::InvalidOperationException("Unexpected object returned from custom coroutine: " + text);
}

bool CustomCoroutine::RunChild(const CoroutinePtr& child) {
    _child = child;
    child->_parent = weak_from_this();
    ChildStarted.Raise(*child);
    child->_willRunParent = true;
    child->Start();
    child->_willRunParent = false;
    return !child->_executed;
}

WaitPtr CustomCoroutine::WaitForTask(const Base::Task<>& task) {
    const auto wait = std::make_shared<WaitForNotify>();
    task.OnComplete([weak = weak_from_this(), dispatch = _dispatch, wait](const Base::Task<>& finished) {
        dispatch.Invoke([weak, wait, finished] {
            const CoroutinePtr self = weak.lock();
            if (!self) return;
            if (finished.IsSucceeded()) return wait->Notify();
            const Base::OperationCanceledException canceled("Task was canceled");
            self->End(finished.IsFaulted() ? finished.Error() : std::make_exception_ptr(canceled));
        });
    });
    return wait;
}

bool CustomCoroutine::Suspend(const WaitPtr& wait) {
    if (wait->IsDone()) return false;
    _current = wait;
    if (auto* resumesByItself = dynamic_cast<ICoroutineWaitWithCRObject*>(wait.get())) {
        resumesByItself->SetCoroutineObject(*this);
    } else if (_dispatch) {
        wait->NotifyWhenDone(OnDispatcher(&CustomCoroutine::MoveNext), *_threadDispatcher);
    }
    return true;
}

void CustomCoroutine::ArmTimeout() {
    if (const auto timer = std::exchange(_timeoutTimer, nullptr)) timer->Cancel();
    if (_timeout == 0 || !_started || _executed || !_dispatch) return;
    const auto timeOut = [](CustomCoroutine& self) {
        self.End(std::make_exception_ptr(CoroutineTimeoutException(self)));
    };
    _timeoutTimer = _threadDispatcher->StartTimer(Base::TimeSpan::FromSeconds(_timeout), OnDispatcher(timeOut));
}

void CustomCoroutine::End(std::exception_ptr error) {
    if (_executed) return;
    const CoroutinePtr self = shared_from_this();
    Finish(std::move(error));
    PassOnOutcome();
}

// Children are finished without being passed on, so that the ancestor above is resumed once.
void CustomCoroutine::Finish(std::exception_ptr error) {
    _executed = true;
    _exceptionThrown = std::move(error);
    ArmTimeout();
    if (_current) _current->Cancel();
    if (_child && !_child->_executed) _child->Finish(nullptr);
    _stack = CoroutineStack(*this);
    try {
        FinishCallback.Raise(_exceptionThrown);
    } catch (...) {
        _exceptionThrown = std::current_exception();
        _handled = false;
    }
    CutTies();
}

void CustomCoroutine::PassOnOutcome() {
    CoroutinePtr ancestor = Parent();
    if (_exceptionThrown && !_handled) {
        if (ancestor) return ancestor->End(_exceptionThrown);
        return UnhandledException.Raise({_exceptionThrown, _stack});
    }
    if (_willRunParent) return;
    while (ancestor && ancestor->_executed) ancestor = ancestor->Parent();
    if (ancestor) ancestor->MoveNext();
}

Util::Action CustomCoroutine::OnDispatcher(std::function<void(CustomCoroutine&)> work) {
    return [weak = weak_from_this(), dispatch = _dispatch, work = std::move(work)] {
        dispatch.Invoke([weak, work] {
            if (const CoroutinePtr self = weak.lock()) work(*self);
        });
    };
}

}  // namespace Korvane::Core::CustomCoroutines
