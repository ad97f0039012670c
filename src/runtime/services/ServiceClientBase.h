#pragma once

#include <variant>

#include "base/Event.h"
#include "runtime/services/ServiceClientResult.h"
#include "runtime/services/ServiceSession.h"
#include "runtime/services/ServicesSettings.h"

namespace Korvane::Kdk::Services::Common {

using Core::Net::WebHeaders;
using Core::Net::WebMethod;

/// Nothing, JSON text, or parameters that are sent as a JSON object.
using RequestBody = std::variant<std::monostate, std::string, Base::Dictionary>;

/// What one request uses in place of the client's own.
struct RequestOverrides {
    SessionPtr Session;
    std::optional<ServicesSettings> Settings;
};

/// Sends requests to the services, on the main thread, where their tasks also end. A `uri` is relative to the
/// service URL. Once disposed it refuses every request, has no session and ignores its setters.
class ServiceClientBase {
public:
    virtual ~ServiceClientBase() = default;

    /// With the platform's headers and authentication.
    virtual Base::Task<StringResult> RequestString(const std::string& uri, WebMethod method,
                                                   const RequestBody& body = {},
                                                   const RequestOverrides& overrides = {}) = 0;

    /// With only the caller's headers, and without a look at the answer for session errors.
    virtual Base::Task<StringResult> SimpleRequestString(const std::string& uri, WebMethod method,
                                                         const RequestBody& body, const WebHeaders& headers,
                                                         const std::optional<ServicesSettings>& overrideSettings = {});

    // The same, for an answer that must be a JSON object.
    Base::Task<JsonResult> RequestJson(const std::string& uri, WebMethod method, const RequestBody& body = {},
                                       const RequestOverrides& overrides = {});
    Base::Task<JsonResult> RequestJsonWithString(const std::string& uri, WebMethod method, std::string request,
                                                 const RequestOverrides& overrides = {});
    Base::Task<JsonResult> SimpleRequestJson(const std::string& uri, WebMethod method, const RequestBody& body,
                                             const WebHeaders& headers,
                                             const std::optional<ServicesSettings>& overrideSettings = {});

    /// Succeeds once the client has user authentication; canceled when the client is already disposed.
    virtual Base::Task<> WaitForReady() = 0;

    /// For the next request only.
    virtual void SetAdditionnalHeaders(WebHeaders headers) = 0;
    virtual void SetInternalAuth() = 0;
    virtual void SetKtAppLoadId(std::optional<std::int64_t> ktAppLoadId) = 0;

    /// Null for none.
    virtual SessionPtr Session() const = 0;
    virtual void SetSession(SessionPtr session) = 0;

    /// The session has a token, expired or not, and authentication is not internal.
    virtual bool HasUserAuth() const = 0;
    virtual bool HasInternalAuth() const { return false; }

    virtual const ServicesSettings& Settings() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;

    virtual const Base::Event<>& SessionIsSet() const = 0;
    virtual const Base::Event<>& Ready() const = 0;
    const Base::Event<>& SessionExpired() const { return _sessionExpired; }
    const Base::Event<>& AccountDeleted() const { return _accountDeleted; }

protected:
    void RaiseSessionExpired() { _sessionExpired.RaiseSafely(); }
    void RaiseAccountDeleted() { _accountDeleted.RaiseSafely(); }

    /// A request that has failed without being sent.
    template <class TResult = StringResult>
    static Base::Task<TResult> Refuse(TransportError error, std::optional<std::string> message = {}) {
        return Base::TaskFromResult(TResult(error, nullptr, nullptr, std::move(message)));
    }

private:
    std::optional<Base::Task<JsonResult>> RefuseIfDisposed() const;

    Base::Event<> _sessionExpired;
    Base::Event<> _accountDeleted;
};

}  // namespace Korvane::Kdk::Services::Common
