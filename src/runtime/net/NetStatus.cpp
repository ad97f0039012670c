#include "runtime/net/NetStatus.h"

#include <algorithm>

#include "base/ThreadPool.h"
#include "runtime/tasks/TaskTimeouts.h"
#include "runtime/tcp/TcpWrapper.h"
#include "runtime/web/WebClientBase.h"

namespace Korvane::Core::Net {
namespace {

using namespace Tasks::KTaskExtensions;

/// Starts an operation, and mirrors it on the dispatcher's thread. One that cannot start fails.
template <class Start>
auto RunAndReturnTo(const Util::DispatcherHandle& dispatcher, Start start) {
    const auto task = Callback(Base::CompletedTask(), [&](const Base::Task<>&) { return start(); });
    const Base::TaskCompletionSource<typename decltype(task)::ResultType> source;
    task.OnComplete(
        [=](const Base::Task<>& finished) { dispatcher.Invoke([=] { MarshalResults(source, finished); }); });
    return source.GetTask();
}

Base::Task<> ConnectAndHold(const IPAddresses& addresses, int port, Base::TimeSpan hold) {
    const auto socket = std::make_shared<TcpWrapper>(AddressFamily::InterNetwork);
    return Callback(socket->BeginConnect(addresses, port), [socket, hold](const Base::Task<>& connect) {
        socket->Close();
        return Callback(Base::ThreadPool::Delay(hold), [connect](const Base::Task<>&) { return connect; });
    });
}

bool HasIPv4(const IPAddresses& addresses) {
    return std::ranges::count(addresses, AddressFamily::InterNetwork, &IPAddress::Family) > 0;
}

}  // namespace

NetStatus::NetStatus(WebClientBase& webClient, Util::ThreadDispatcherBase& threadDispatcher, NetSettings settings)
    : NetStatusCommon(std::move(settings), threadDispatcher) {
    using Args = const WebRequestEventArgs&;
    Follow(webClient.OnError, [this](Args args) { OnRequestError(args); });
    Follow(webClient.OnSuccess, [this](Args args) { NotifyRequestSuccess(args); });
    Follow(webClient.OnRequestStarted, [this](Args args) { NotifyRequestStarted(args.Request->TimeoutTimeSpan()); });
}

Base::Task<> NetStatus::ActiveCheck() {
    const Base::TaskCompletionSource<> check;
    const auto lookup =
        RunAndReturnTo(_threadDispatcher.Handle(), [this] { return Dns::GetHostAddresses(_settings.ActiveCheckUrl); });
    const auto onLookup = Guard([this, check](const Base::Task<IPAddresses>& addresses, bool timedOut) {
        if (timedOut || !addresses.IsSucceeded() || !HasIPv4(addresses.Result())) return FinishCheck(false, check);
        Probe(addresses.Result(), check);
    });
    CallbackWithTimeout(lookup, onLookup, _settings.ActiveCheckTimeoutTimeSpan, &_threadDispatcher);
    return check.GetTask();
}

void NetStatus::Probe(const IPAddresses& addresses, const Base::TaskCompletionSource<>& check) {
    const auto probe = RunAndReturnTo(_threadDispatcher.Handle(), [&] {
        return ConnectAndHold(addresses, _settings.ActiveCheckPort, _settings.ActiveCheckArtificialLatency);
    });
    const auto onProbe = Guard([this, check](const Base::Task<>& connect, bool timedOut) {
        FinishCheck(!timedOut && connect.IsSucceeded() && !ForceFailPeriodicCheck, check);
    });
    CallbackWithTimeout(probe, onProbe, _settings.ActiveCheckTimeoutTimeSpan, &_threadDispatcher);
}

void NetStatus::FinishCheck(bool online, const Base::TaskCompletionSource<>& check) {
    check.TrySetFrom([&] { SetIsOnline(online); });
}

void NetStatus::OnRequestError(const WebRequestEventArgs& args) {
    switch (args.Result->ErrorValue().ErrorType) {
        case WebError::NoDns:
        case WebError::NoInternet:
        case WebError::Timeout:
        case WebError::ProgressTimeout:
        case WebError::SslError: return NotifyRequestError();
        default: return NotifyRequestSuccess(args);  // The server answered, so the device is online.
    }
}

}  // namespace Korvane::Core::Net
