#pragma once

#include "base/Owner.h"
#include "runtime/services/ServiceClientBase.h"

namespace Korvane::Kdk::Services::Common {

/// A service client's session, readiness and headers; how a request travels is left to the subclass.
class ServiceClientCommon : public ServiceClientBase, private Base::Owner {
public:
    Base::Task<StringResult> RequestString(const std::string& uri, WebMethod method, const RequestBody& body = {},
                                           const RequestOverrides& overrides = {}) override;
    Base::Task<StringResult> SimpleRequestString(const std::string& uri, WebMethod method, const RequestBody& body,
                                                 const WebHeaders& headers,
                                                 const std::optional<ServicesSettings>& overrideSettings = {}) override;

    Base::Task<> WaitForReady() override;
    void SetAdditionnalHeaders(WebHeaders headers) override;
    void SetInternalAuth() override;
    void SetKtAppLoadId(std::optional<std::int64_t> ktAppLoadId) override;
    SessionPtr Session() const override;
    void SetSession(SessionPtr session) override;
    bool HasUserAuth() const override;
    bool HasInternalAuth() const override;
    bool IsDisposed() const override { return _disposed; }
    void Dispose() override;

    const Base::Event<>& SessionIsSet() const override { return _sessionIsSet; }
    const Base::Event<>& Ready() const override { return _ready; }

protected:
    virtual Base::Task<StringResult> DoSimpleRequest(std::string_view uri, WebMethod method,
                                                     std::optional<std::string> jsonStr, const WebHeaders& headers,
                                                     const ServicesSettings& settings) = 0;

private:
    /// Uses up the additional headers.
    WebHeaders TakePlatformHeaders(const RequestOverrides& overrides);
    void CheckForSessionErrors(const Core::Net::IWebResponse& response);
    void BroadcastReadiness();
    bool CheckNotDisposed() const;

    SessionPtr _session;
    Base::Subscription _tokenSubscription;
    Base::TaskCompletionSource<bool> _waitForReadySrc;
    WebHeaders _additionalHeaders;
    std::optional<std::int64_t> _ktAppLoadId;
    Base::Event<> _sessionIsSet;
    Base::Event<> _ready;
    bool _isInternalAuth = false;
    bool _disposed = false;
};

}  // namespace Korvane::Kdk::Services::Common
