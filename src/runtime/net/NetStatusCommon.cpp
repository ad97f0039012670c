#include "runtime/net/NetStatusCommon.h"

#include "core/results/Preconditions.h"
#include "core/util/TimeUtil.h"
#include "runtime/tasks/TaskTimeouts.h"
#include "runtime/tasks/TaskUtil.h"
#include "runtime/web/WebRequestBase.h"

namespace Korvane::Core::Net {

using namespace Tasks;

NetStatusCommon::NetStatusCommon(NetSettings settings, Util::ThreadDispatcherBase& threadDispatcher)
    : _settings(std::move(settings)), _threadDispatcher(threadDispatcher) {}

bool NetStatusCommon::IsOnline() const {
    return CheckNotDisposed() && _online;
}

void NetStatusCommon::SetIsOnline(bool online) {
    if (!CheckNotDisposed()) return;
    const bool wasOnline = std::exchange(_online, online);
    const bool isFirstCheck = !std::exchange(_firstCheckPerformed, true);
    ConnectionUpdated.Raise();
    if (isFirstCheck) FirstCheckPerformed.Raise();
    if (online == wasOnline) return;
    (online ? WentOnline : WentOffline).Raise();
    StatusChanged.Raise();
}

bool NetStatusCommon::IsLagging() const {
    return CheckNotDisposed() && (_lagging || (_checkingRequest && IsPastLagTime()));
}

Base::Task<> NetStatusCommon::WaitUntilOnline() {
    return WaitFor(_online, WentOnline);
}

Base::Task<> NetStatusCommon::RunWhenOnline(std::function<void(bool)> action, Base::TimeSpan timeout) {
    if (!CheckNotDisposed()) return Base::TaskFromResult(false);
    const auto report = [action = std::move(action)](const Base::Task<>&, bool timedOut) { action(!timedOut); };
    return KTaskExtensions::CallbackWithTimeout(WaitUntilOnline(), report, timeout, &_threadDispatcher);
}

Base::Task<> NetStatusCommon::WaitForFirstCheck() {
    return WaitFor(_firstCheckPerformed, FirstCheckPerformed);
}

void NetStatusCommon::AfterFirstCheckPerformed(std::function<void(bool)> action) {
    if (!CheckNotDisposed()) return;
    if (_firstCheckPerformed) return action(IsOnline());
    WaitForFirstCheck().OnComplete([this, action = std::move(action)](const Base::Task<>&) { action(IsOnline()); });
}

void NetStatusCommon::StartPeriodicCheck() {
    if (CheckNotDisposed() && !std::exchange(_periodicCheckRunning, true)) RunPeriodicCheck();
}

void NetStatusCommon::StopPeriodicCheck() {
    _periodicCheckRunning = false;
    _periodicCheck.CutTies();
}

void NetStatusCommon::NotifyRequestStarted(Base::TimeSpan timeout) {
    if (!CheckNotDisposed() || std::exchange(_checkingRequest, true)) return;
    const auto budget = static_cast<float>(timeout.TotalSeconds());
    _lagTime = Util::TimeUtil::CurrentTime() + _settings.LagSignalThresholdFraction * budget;
}

void NetStatusCommon::NotifyRequestSuccess() {
    NotifyRequestSuccess(WebRequestEventArgs());
}

void NetStatusCommon::NotifyRequestSuccess(const WebRequestEventArgs& args) {
    if (!CheckNotDisposed()) return;
    if (!args.Request || !args.Request->Url().starts_with("file://")) SetIsOnline(true);
    _checkingRequest = false;
    _lagging = IsPastLagTime();
}

void NetStatusCommon::NotifyRequestError() {
    if (!CheckNotDisposed()) return;
    SetIsOnline(false);
    _checkingRequest = false;
    _lagging = false;
}

void NetStatusCommon::Dispose() {
    _disposed = true;
    StopPeriodicCheck();
    CutTies();
}

bool NetStatusCommon::CheckNotDisposed() const {
    return ErrorHandling::Preconditions::NotDisposed(_disposed);
}

void NetStatusCommon::RunPeriodicCheck() {
    // Guarded before the check, whose handlers may stop the loop.
    auto pause = _periodicCheck.Guard([this](const Base::Task<>&) {
        // A delay of zero would end at once, and the loop would never return.
        const auto delay = std::max(_settings.PeriodicCheckDelayTimeSpan, Base::TimeSpan::FromMilliseconds(1));
        const auto checkAgain = _periodicCheck.Guard([this](const Base::Task<>&) { RunPeriodicCheck(); });
        TaskUtil::Delay(delay, &_threadDispatcher).OnComplete(checkAgain);
    });
    // A handler that throws must not end the loop.
    const auto check = [this](const Base::Task<>&) { return ActiveCheck(); };
    KTaskExtensions::Callback(Base::CompletedTask(), check).OnComplete(std::move(pause));
}

Base::Task<> NetStatusCommon::WaitFor(bool alreadyHappened, const Base::Event<>& event) {
    if (!CheckNotDisposed()) return Base::TaskFromResult(false);
    if (alreadyHappened) return Base::TaskFromResult(true);
    const Base::TaskCompletionSource<bool> source;
    const auto subscription = std::make_shared<Base::Subscription>();
    *subscription = event.Subscribe([source, subscription] {
        source.TrySetResult(true);
        subscription->Reset();
    });
    return source.GetTask();
}

bool NetStatusCommon::IsPastLagTime() const {
    return Util::TimeUtil::CurrentTime() >= _lagTime;
}

}  // namespace Korvane::Core::Net
