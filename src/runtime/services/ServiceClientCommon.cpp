#include "runtime/services/ServiceClientCommon.h"

#include "base/Text.h"
#include "core/json/Json.h"
#include "runtime/services/ErrorHeaders.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Common {
namespace {

constexpr int Forbidden = 403;

std::optional<std::string> TextOf(const RequestBody& body) {
    if (const auto* text = std::get_if<std::string>(&body)) return *text;
    if (const auto* parameters = std::get_if<Base::Dictionary>(&body))
        return Core::JsonUtil::Json::Serialize(*parameters);
    return std::nullopt;
}

}  // namespace

Base::Task<StringResult> ServiceClientCommon::RequestString(const std::string& uri, WebMethod method,
                                                            const RequestBody& body,
                                                            const RequestOverrides& overrides) {
    const auto request = SimpleRequestString(uri, method, body, TakePlatformHeaders(overrides), overrides.Settings);
    const auto examine = [this, lifetime = GetLifetime()](const Base::Task<StringResult>& finished) {
        const StringResult& result = finished.Result();
        if (result.Response() && lifetime.IsAlive()) CheckForSessionErrors(*result.Response());
        return result;
    };
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(request, examine);
}

Base::Task<StringResult> ServiceClientCommon::SimpleRequestString(
    const std::string& uri, WebMethod method, const RequestBody& body, const WebHeaders& headers,
    const std::optional<ServicesSettings>& overrideSettings) {
    if (!CheckNotDisposed()) {
        return Refuse(TransportError::PreconditionFailed, "Service Client is disposed or uri is null");
    }
    std::optional<std::string> jsonStr;
    try {
        jsonStr = TextOf(body);
    } catch (const Base::Exception&) {
        return Refuse(TransportError::CouldNotSerializeRequest);
    }
    return DoSimpleRequest(uri, method, std::move(jsonStr), headers, overrideSettings ? *overrideSettings : Settings());
}

Base::Task<> ServiceClientCommon::WaitForReady() {
    if (!CheckNotDisposed()) return Base::CanceledTask();
    return _waitForReadySrc.GetTask();
}

void ServiceClientCommon::SetAdditionnalHeaders(WebHeaders headers) {
    if (CheckNotDisposed()) _additionalHeaders = std::move(headers);
}

void ServiceClientCommon::SetInternalAuth() {
    if (CheckNotDisposed()) _isInternalAuth = true;
}

void ServiceClientCommon::SetKtAppLoadId(std::optional<std::int64_t> ktAppLoadId) {
    if (CheckNotDisposed()) _ktAppLoadId = ktAppLoadId;
}

SessionPtr ServiceClientCommon::Session() const {
    return CheckNotDisposed() ? _session : nullptr;
}

void ServiceClientCommon::SetSession(SessionPtr session) {
    if (!CheckNotDisposed()) return;
    _session = std::move(session);
    _tokenSubscription.Reset();
    if (!_session) return;
    _tokenSubscription = _session->TokenSet.Subscribe([this] { BroadcastReadiness(); });
    _sessionIsSet.Raise();
    if (HasUserAuth()) _waitForReadySrc.TrySetResult(true);
    BroadcastReadiness();
}

bool ServiceClientCommon::HasUserAuth() const {
    return CheckNotDisposed() && _session && _session->HasToken() && !_isInternalAuth;
}

bool ServiceClientCommon::HasInternalAuth() const {
    return CheckNotDisposed() && _isInternalAuth;
}

void ServiceClientCommon::Dispose() {
    _disposed = true;
    _tokenSubscription.Reset();
    _waitForReadySrc = {};
}

WebHeaders ServiceClientCommon::TakePlatformHeaders(const RequestOverrides& overrides) {
    WebHeaders headers;
    headers["app-id"] = (overrides.Settings ? *overrides.Settings : Settings()).KorvaneAppId;
    if (_isInternalAuth) headers["auth-type"] = "app";
    if (_ktAppLoadId) headers["Kt-App-Load-Id"] = Base::ToString(*_ktAppLoadId);
    headers.SetAll(std::exchange(_additionalHeaders, {}));

    const SessionPtr& session = overrides.Session ? overrides.Session : _session;
    if (session && session->HasToken() && !_isInternalAuth) {
        headers["Authorization"] = "token " + *session->Token();
        headers["network-id"] = Base::ToString(static_cast<int>(session->Snid()));
    }
    return headers;
}

void ServiceClientCommon::CheckForSessionErrors(const Core::Net::IWebResponse& response) {
    if (response.Status() != Forbidden) return;
    const ErrorHeaders error(response);
    const auto categoryIs = [&](std::string_view name) { return Base::EqualsIgnoreCase(error.Category, name); };
    if (categoryIs("pbr.auth.Expired") || categoryIs("pbr.auth.NetworkTokenInvalid")) {
        RaiseSessionExpired();
    } else if (error.NamesDeletedAccount()) {
        RaiseAccountDeleted();
    }
}

void ServiceClientCommon::BroadcastReadiness() {
    if (HasUserAuth()) _ready.Raise();
    if (HasUserAuth()) {
        _waitForReadySrc.TrySetResult(true);
    } else if (_waitForReadySrc.GetTask().IsCompleted()) {
        _waitForReadySrc = {};
    }
}

bool ServiceClientCommon::CheckNotDisposed() const {
    return Core::ErrorHandling::Preconditions::NotDisposed(_disposed);
}

}  // namespace Korvane::Kdk::Services::Common
