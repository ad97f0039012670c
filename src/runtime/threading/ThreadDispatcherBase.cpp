#include "runtime/threading/ThreadDispatcherBase.h"

#include "core/results/Preconditions.h"
#include "runtime/threading/ThreadedTimer.h"
#include "runtime/threading/TimerHeartBeat.h"

namespace Korvane::Core::Util {
namespace {

constexpr auto BeatInterval = Base::TimeSpan::FromMilliseconds(100);

}  // namespace

ThreadDispatcherBase::ThreadDispatcherBase(std::shared_ptr<ActionSink> sink) : _sink(std::move(sink)) {}

ThreadDispatcherBase::~ThreadDispatcherBase() {
    ThreadDispatcherBase::Dispose();
}

void ThreadDispatcherBase::Invoke(Action action) {
    if (CheckNotDisposed()) Handle().Invoke(std::move(action));
}

std::shared_ptr<ITimer> ThreadDispatcherBase::StartTimer(Base::TimeSpan delay, Action action) {
    if (!CheckNotDisposed()) return nullptr;
    return std::make_shared<ThreadedTimer>(delay,
                                           [self = Handle(), action = std::move(action)] { self.Invoke(action); });
}

std::shared_ptr<IHeartBeat> ThreadDispatcherBase::GenerateHeartBeat() {
    if (!CheckNotDisposed()) return nullptr;
    return TimerHeartBeat::Start(*this, BeatInterval);
}

void ThreadDispatcherBase::Dispose() {
    _sink->Disposed = true;
}

bool ThreadDispatcherBase::CheckNotDisposed() const {
    return ErrorHandling::Preconditions::NotDisposed(_sink->Disposed);
}

}  // namespace Korvane::Core::Util
