#include "runtime/coroutines/Waits.h"

namespace Korvane::Core::CustomCoroutines {

void Wait::Cancel() {
    if (const auto timer = std::exchange(_timer, nullptr)) timer->Cancel();
}

void Wait::NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase& threadDispatcher) {
    const auto finish = [weak = weak_from_this(), callback = std::move(callback)] {
        if (const auto self = weak.lock()) self->_done = true;
        callback();
    };
    _timer = threadDispatcher.StartTimer(Base::TimeSpan::FromSeconds(_timeInSeconds), finish);
}

void WaitForNotify::Notify() {
    _notified = true;
    for (const Util::Action& callback : std::exchange(_callbacks, {})) callback();
}

void WaitForNotify::NotifyWhenDone(Util::Action callback, Util::ThreadDispatcherBase&) {
    _callbacks.push_back(std::move(callback));
}

}  // namespace Korvane::Core::CustomCoroutines
