#pragma once

#include "runtime/services/ServiceClientBase.h"

namespace Korvane::Kdk::Services::Common {

/// Forwards everything to another client, optionally with other settings. The other's `SessionExpired` and
/// `AccountDeleted` are not passed on, and only an explicit `Dispose` disposes it.
class ServiceClientDecorator : public ServiceClientBase {
public:
    explicit ServiceClientDecorator(ServiceClientBase& decoratedInstance, std::optional<ServicesSettings> settings = {})
        : _decorated(decoratedInstance), _settings(std::move(settings)) {}

    Base::Task<StringResult> RequestString(const std::string& uri, WebMethod method, const RequestBody& body = {},
                                           const RequestOverrides& overrides = {}) override {
        return _decorated.RequestString(uri, method, body,
                                        {overrides.Session, overrides.Settings.value_or(Settings())});
    }

    Base::Task<StringResult> SimpleRequestString(
        const std::string& uri, WebMethod method, const RequestBody& body, const WebHeaders& headers,
        const std::optional<ServicesSettings>& overrideSettings = {}) override {
        return _decorated.SimpleRequestString(uri, method, body, headers, overrideSettings.value_or(Settings()));
    }

    Base::Task<> WaitForReady() override { return _decorated.WaitForReady(); }
    void SetAdditionnalHeaders(WebHeaders headers) override { _decorated.SetAdditionnalHeaders(std::move(headers)); }
    void SetInternalAuth() override { _decorated.SetInternalAuth(); }
    void SetKtAppLoadId(std::optional<std::int64_t> ktAppLoadId) override { _decorated.SetKtAppLoadId(ktAppLoadId); }
    SessionPtr Session() const override { return _decorated.Session(); }
    void SetSession(SessionPtr session) override { _decorated.SetSession(std::move(session)); }
    bool HasUserAuth() const override { return _decorated.HasUserAuth(); }
    bool HasInternalAuth() const override { return _decorated.HasInternalAuth(); }
    const ServicesSettings& Settings() const override { return _settings ? *_settings : _decorated.Settings(); }
    bool IsDisposed() const override { return _decorated.IsDisposed(); }
    void Dispose() override { _decorated.Dispose(); }
    const Base::Event<>& SessionIsSet() const override { return _decorated.SessionIsSet(); }
    const Base::Event<>& Ready() const override { return _decorated.Ready(); }

private:
    ServiceClientBase& _decorated;
    const std::optional<ServicesSettings> _settings;
};

}  // namespace Korvane::Kdk::Services::Common
