#include "runtime/services/ServiceClient.h"

#include "base/Gzip.h"
#include "base/Text.h"
#include "runtime/tasks/TaskTimeouts.h"
#include "runtime/web/WebClientBase.h"

namespace Korvane::Kdk::Services::Common {
namespace {

using namespace Core::Net;

/// None for a body that is too short, or that would not shrink.
std::optional<std::string> Compress(const std::optional<std::string>& body, const ServicesSettings& settings) {
    const auto& minimum = settings.MinimumCompressionLength;
    if (!body || !minimum || body->size() < *minimum) return std::nullopt;
    std::string compressed = Base::Gzip(*body);
    if (compressed.size() >= body->size()) return std::nullopt;
    return compressed;
}

/// Throws the error of a faulted task.
StringResult ResultOf(const WebRequestPtr& request, const Base::Task<WebResult>& sending, bool timedOut) {
    if (timedOut) return {TransportError::Timeout, request, nullptr, std::nullopt, std::nullopt, true};
    if (sending.IsCanceled()) return {TransportError::Unknown, request, nullptr, "Web request canceled."};
    const WebResult& web = sending.Result();
    if (web.IsSuccessful()) return {web.Response()->Text(), request, web.Response()};
    return {TransportError::InternalError, request,          web.Response(),
            "Web request error.",          *web.ErrorInfo(), web.IsRetryable()};
}

std::string ShellQuote(std::string_view text) {
    return "'" + Base::ReplaceAll(text, "'", R"('\'')") + "'";
}

}  // namespace

ServiceClient::ServiceClient(WebClientBase& webClient, ServicesSettings settings)
    : _webClient(webClient), _settings(std::move(settings)) {}

Base::Task<StringResult> ServiceClient::DoSimpleRequest(std::string_view uri, WebMethod method,
                                                        std::optional<std::string> jsonStr, const WebHeaders& headers,
                                                        const ServicesSettings& settings) {
    if (uri.starts_with('/')) uri.remove_prefix(1);
    const std::optional<std::string> compressed = Compress(jsonStr, settings);
    const WebRequestPtr request = _webClient.CreateRequest(method, settings.KorvaneServiceUrl + std::string(uri),
                                                           compressed ? compressed : jsonStr);
    if (!request) return Refuse(TransportError::PreconditionFailed, "The web client is disposed.");

    if (jsonStr) request->Headers()["Content-Type"] = "application/json";
    request->Headers().SetAll(headers);
    if (compressed) request->Headers()["Content-Encoding"] = "gzip";

    const Base::TaskCompletionSource<StringResult> source;
    const auto complete = [source, request](const Base::Task<WebResult>& sending, bool timedOut) {
        source.TrySetFrom([&] { return ResultOf(request, sending, timedOut); });
    };
    Core::Tasks::KTaskExtensions::CallbackWithTimeout(request->Send(), complete, settings.ServiceTimeoutTimeSpan,
                                                      settings.ThreadDispatcher);
    return source.GetTask();
}

std::string ServiceClient::CurlCall::ToString() const {
    std::string text = "curl -i -X " + HttpVerb(Request.Method());
    for (const auto& [name, value] : Request.Headers()) {
        text += " -H " + ShellQuote(name + ":" + (WebHeaders::IsCredential(name) ? "***" : value));
    }
    if (JsonStr) text += " -d " + ShellQuote(BlankTokens(*JsonStr));
    return text + " " + ShellQuote(BlankTokens(Request.Url()));
}

}  // namespace Korvane::Kdk::Services::Common
