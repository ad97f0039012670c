#pragma once

#include "base/Owner.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/NetStatusBase.h"
#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Net {

/// Everything a network status does, except for the check itself.
class NetStatusCommon : public NetStatusBase, protected Base::Owner {
public:
    bool IsOnline() const override;
    void SetIsOnline(bool online) override;
    bool IsLagging() const override;

    Base::Task<> WaitUntilOnline() override;
    Base::Task<> RunWhenOnline(std::function<void(bool)> action, Base::TimeSpan timeout) override;
    Base::Task<> WaitForFirstCheck() override;
    void AfterFirstCheckPerformed(std::function<void(bool)> action) override;

    void StartPeriodicCheck() override;
    void StopPeriodicCheck() override;

    void NotifyRequestStarted(Base::TimeSpan timeout) override;
    void NotifyRequestSuccess() override;
    void NotifyRequestSuccess(const WebRequestEventArgs& args) override;
    void NotifyRequestError() override;

    void Dispose() override;

protected:
    NetStatusCommon(NetSettings settings, Util::ThreadDispatcherBase& threadDispatcher);

    /// Sets the online state; the task ends on the dispatcher's thread once it has.
    virtual Base::Task<> ActiveCheck() = 0;

    bool CheckNotDisposed() const;
    bool IsPeriodicCheckRunning() const { return _periodicCheckRunning; }

    const NetSettings _settings;
    Util::ThreadDispatcherBase& _threadDispatcher;

private:
    void RunPeriodicCheck();
    Base::Task<> WaitFor(bool alreadyHappened, const Base::Event<>& event);
    bool IsPastLagTime() const;

    Base::Owner _periodicCheck;  // Stopping cuts its ties, so that a later start never leaves two loops.
    float _lagTime = 0;
    bool _disposed = false;
    bool _online = false;
    bool _firstCheckPerformed = false;
    bool _checkingRequest = false;
    bool _lagging = false;
    bool _periodicCheckRunning = false;
};

}  // namespace Korvane::Core::Net
