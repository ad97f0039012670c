#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "runtime/web/WebResult.h"

namespace Korvane::Core::Net {

/// One HTTP exchange: filled in, then sent once, on the main thread. While in flight it keeps itself alive.
class WebRequestBase : public std::enable_shared_from_this<WebRequestBase> {
public:
    virtual ~WebRequestBase() = default;

    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }
    WebMethod Method() const { return _method; }
    void SetMethod(WebMethod method) { _method = method; }
    WebHeaders& Headers() { return _headers; }
    const WebHeaders& Headers() const { return _headers; }

    /// The body, if there is one.
    const std::optional<std::string>& Bytes() const { return _bytes; }
    void SetBytes(std::optional<std::string> bytes) { _bytes = std::move(bytes); }

    /// The same, except that a disposed request has none and takes none.
    std::optional<std::string> Text() const;
    void SetText(std::string text);

    /// The whole time budget, retries included; zero means none.
    Base::TimeSpan TimeoutTimeSpan() const { return _timeout; }
    void SetTimeoutTimeSpan(Base::TimeSpan timeout) { _timeout = timeout; }

    /// The longest stretch without progress; zero means none.
    Base::TimeSpan ProgressTimeoutTimeSpan() const { return _progressTimeout; }
    void SetProgressTimeoutTimeSpan(Base::TimeSpan timeout) { _progressTimeout = timeout; }

    /// Keeps a finished transfer from completing until it is cleared.
    virtual bool HoldCompletion() const = 0;
    virtual void SetHoldCompletion(bool hold) = 0;

    /// Every outcome is a result, a refusal included. The task fails only if the request is disposed in flight.
    virtual Base::Task<WebResult> Send() = 0;
    virtual bool HasSent() const = 0;
    virtual Base::TimeSpan AgeTimeSpan() const = 0;

    /// From 0 to 1.
    virtual float Progress() const = 0;
    virtual float UploadProgress() const = 0;

    virtual void Dispose();

    /// Without any token.
    std::string ToString() const;

    Base::Event<const WebRequestEventArgs&> OnRequestStarted;
    Base::Event<const WebRequestEventArgs&> OnError;
    Base::Event<const WebRequestEventArgs&> OnSuccess;

protected:
    bool IsDisposed() const { return _disposed; }

    /// Reports the failed precondition when disposed.
    bool CheckNotDisposed() const;

private:
    std::string FirstLine() const;

    std::string _url;
    WebMethod _method = WebMethod::Get;
    WebHeaders _headers;
    std::optional<std::string> _bytes;
    Base::TimeSpan _timeout;
    Base::TimeSpan _progressTimeout;
    bool _disposed = false;
};

}  // namespace Korvane::Core::Net
