#include "runtime/threading/TimerHeartBeat.h"

#include "base/ThreadPool.h"

namespace Korvane::Core::Util {
namespace {

/// The periodic pool timer.
struct Ticker {
    DispatcherHandle Dispatcher;
    Base::TimeSpan Period;
    Base::CancellationToken Stop;
    Action Beat;
};

void Tick(const std::shared_ptr<const Ticker>& ticker) {
    if (!ticker->Dispatcher || ticker->Stop.IsCancellationRequested()) return;
    const Base::Task<> next = Base::ThreadPool::Delay(ticker->Period, ticker->Stop);
    ticker->Dispatcher.Invoke(ticker->Beat);
    next.OnComplete([ticker](const Base::Task<>&) { Base::ThreadPool::Post([ticker] { Tick(ticker); }); });
}

}  // namespace

std::shared_ptr<TimerHeartBeat> TimerHeartBeat::Start(ThreadDispatcherBase& threadDispatcher, Base::TimeSpan delay) {
    const std::shared_ptr<TimerHeartBeat> heartBeat(new TimerHeartBeat());
    const auto beat = [weak = std::weak_ptr(heartBeat)] {
        if (const auto self = weak.lock()) self->_heartBeat.Raise();
    };
    const auto ticker =
        std::make_shared<const Ticker>(threadDispatcher.Handle(), delay, heartBeat->_stop.Token(), beat);
    Base::ThreadPool::Post([ticker] { Tick(ticker); });
    return heartBeat;
}

TimerHeartBeat::~TimerHeartBeat() {
    Dispose();
}

void TimerHeartBeat::Dispose() {
    _stop.Cancel();
}

}  // namespace Korvane::Core::Util
