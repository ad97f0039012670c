#pragma once

#include <functional>

#include "base/Event.h"
#include "base/Task.h"

namespace Korvane::Core::Net {

struct WebRequestEventArgs;

/// Whether the device is online, and whether its requests are lagging. It starts offline, and lives on the main thread.
class NetStatusBase {
public:
    virtual ~NetStatusBase() = default;

    virtual bool IsOnline() const = 0;
    virtual void SetIsOnline(bool online) = 0;
    virtual bool IsLagging() const = 0;

    virtual Base::Task<> WaitUntilOnline() = 0;
    /// The action is told whether the device came online in time.
    virtual Base::Task<> RunWhenOnline(std::function<void(bool)> action, Base::TimeSpan timeout) = 0;
    virtual Base::Task<> WaitForFirstCheck() = 0;
    /// The action is told whether the device is online.
    virtual void AfterFirstCheckPerformed(std::function<void(bool)> action) = 0;

    /// The first check runs at once.
    virtual void StartPeriodicCheck() = 0;
    virtual void StopPeriodicCheck() = 0;

    virtual void NotifyRequestStarted(Base::TimeSpan timeout) = 0;
    virtual void NotifyRequestSuccess() = 0;
    virtual void NotifyRequestSuccess(const WebRequestEventArgs& args) = 0;
    virtual void NotifyRequestError() = 0;

    virtual void Dispose() = 0;

    Base::Event<> WentOnline;
    Base::Event<> WentOffline;
    Base::Event<> StatusChanged;
    /// After every check, also when nothing has changed.
    Base::Event<> ConnectionUpdated;
    Base::Event<> FirstCheckPerformed;
};

}  // namespace Korvane::Core::Net
