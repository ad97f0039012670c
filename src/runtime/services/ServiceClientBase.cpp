#include "runtime/services/ServiceClientBase.h"

#include "core/json/Json.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Common {
namespace {

using namespace Core;

std::optional<Base::Dictionary> ParseObject(std::string_view json) {
    try {
        Base::Value value = JsonUtil::Json::Deserialize(json);
        if (auto* object = value.As<Base::Dictionary>()) return std::move(*object);
    } catch (const Base::Exception&) {
        // A malformed number or escape makes it no object either.
    }
    return std::nullopt;
}

Base::Task<JsonResult> ToJson(const Base::Task<StringResult>& request) {
    return Tasks::KTaskExtensions::CallbackOrForwardErrors(request, [](const Base::Task<StringResult>& finished) {
        const StringResult& text = finished.Result();
        if (!text.IsSuccessful())
            return JsonResult(*text.ErrorInfo(), text.Request(), text.Response(), text.IsRetryable());
        auto object = ParseObject(text.ResponseValue());
        if (!object) return JsonResult(TransportError::CouldNotDeserializeResponse, text.Request(), text.Response());
        return JsonResult(std::move(*object), text.Request(), text.Response());
    });
}

}  // namespace

Base::Task<StringResult> ServiceClientBase::SimpleRequestString(const std::string&, WebMethod, const RequestBody&,
                                                                const WebHeaders&,
                                                                const std::optional<ServicesSettings>&) {
    return Refuse(TransportError::Unknown, "Calling an unimplemented virtual method.");
}

Base::Task<JsonResult> ServiceClientBase::RequestJson(const std::string& uri, WebMethod method, const RequestBody& body,
                                                      const RequestOverrides& overrides) {
    return ToJson(RequestString(uri, method, body, overrides));
}

Base::Task<JsonResult> ServiceClientBase::RequestJsonWithString(const std::string& uri, WebMethod method,
                                                                std::string request,
                                                                const RequestOverrides& overrides) {
    if (const auto refusal = RefuseIfDisposed()) return *refusal;
    return RequestJson(uri, method, std::move(request), overrides);
}

Base::Task<JsonResult> ServiceClientBase::SimpleRequestJson(const std::string& uri, WebMethod method,
                                                            const RequestBody& body, const WebHeaders& headers,
                                                            const std::optional<ServicesSettings>& overrideSettings) {
    if (const auto refusal = RefuseIfDisposed()) return *refusal;
    return ToJson(SimpleRequestString(uri, method, body, headers, overrideSettings));
}

std::optional<Base::Task<JsonResult>> ServiceClientBase::RefuseIfDisposed() const {
    if (ErrorHandling::Preconditions::NotDisposed(IsDisposed())) return std::nullopt;
    return Refuse<JsonResult>(TransportError::PreconditionFailed, "Service Client is disposed");
}

}  // namespace Korvane::Kdk::Services::Common
