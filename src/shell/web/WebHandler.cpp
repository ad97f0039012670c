/*
 * Builds a request to the web API, sends it and judges the answer. A derived handler puts its
 * request together with the builders, `Send` gives it a time limit, and `Handle` turns the
 * finished task into a `WebHandlingResult` after running the success or failure action. Notes made
 * along the way gather in one list, which `Handle` writes as a single entry and empties.
 */
#include "shell/web/WebHandler.h"

#include <algorithm>

#include "base/Text.h"
#include "core/json/Json.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/utilities/JsonUtils.h"
#include "game/model/app/GameServerData.h"
#include "game/model/user/CredentialData.h"
#include "runtime/web/WebClientBase.h"

namespace Skerrow::Game::Controllers::Web {

int StatusOf(const Base::Task<WebResult>& request) {
    // `Result()` is read only after `IsSucceeded()`, so a faulted request gives -1, just like one
    // that ended without a response.
    const bool isAnswered = request.IsSucceeded() && request.Result().Response();
    return isAnswered ? request.Result().Response()->Status() : WebHandlingResult::NoResponse;
}

Base::Dictionary AnswerOf(const std::optional<WebResult>& result) {
    if (!result || !result->Response()) return {};
    return JsonUtils::TryParseObject(result->Response()->Text()).value_or(Base::Dictionary());
}

WebHandlerBase::WebHandlerBase(const WebServices& services, std::string name, std::vector<int> successCodes)
    : _services(services), _name(std::move(name)), _successCodes(std::move(successCodes)) {}

WebRequestPtr WebHandlerBase::Request(WebMethod method, const std::string& path,
                                      std::optional<std::string> body) const {
    const std::string url = _services.Servers.WebUrl() + path;
    return _services.PackageProvider.WebClient().CreateRequest(method, url, std::move(body));
}

WebRequestPtr WebHandlerBase::JsonRequest(WebMethod method, const std::string& path,
                                          const Base::Dictionary& body) const {
    WebRequestPtr request = Request(method, path, Korvane::Core::JsonUtil::Json::Serialize(body));
    request->Headers()["Content-Type"] = "application/json;charset=UTF-8";
    return request;
}

WebRequestPtr WebHandlerBase::FormRequest(const std::string& path,
                                          const std::vector<Base::MultipartField>& fields) const {
    // The content type must come from the same encoding as the body, since it names the boundary
    // that separates the parts.
    Base::MultipartBody body = Base::MultipartEncode(fields);
    WebRequestPtr request = Request(WebMethod::Post, path, std::move(body.Content));
    request->Headers()["Content-Type"] = body.ContentType;
    return request;
}

WebRequestPtr WebHandlerBase::WithPlayerToken(WebRequestPtr request) const {
    // Reads the token while the request is being built; a token renewed later does not reach a
    // request that already exists.
    request->Headers()["x-token"] = _services.Credentials.UserToken.Value();
    return request;
}

void WebHandlerBase::AddToLog(std::string_view text) {
    // Escaped, so that a line break sent by the server cannot split the log entry.
    _log.push_back(Base::EscapeControls(text));
}

Base::Task<WebHandlingResult> WebHandlerBase::Skip() {
    ResponseActionSkip();
    return Base::TaskFromResult(WebHandlingResult());
}

Base::Task<WebHandlingResult> WebHandlerBase::Send(const WebRequestPtr& request) {
    const Base::TaskCompletionSource<WebHandlingResult> handled;
    request->SetTimeoutTimeSpan(Timeout);
    // The callback holds its own copy of the completion source, as the local one may be gone when
    // the answer comes.
    request->Send().OnComplete(
        Guard([this, handled](const Base::Task<WebResult>& sent) { handled.SetResult(Handle(sent)); }));
    return handled.GetTask();
}

WebHandlingResult WebHandlerBase::Handle(const Base::Task<WebResult>& request) {
    const std::optional<WebResult> result = request.IsSucceeded() ? std::optional(request.Result()) : std::nullopt;
    const int code = StatusOf(request);
    AddToLog(Base::Format("{0} Response: {1}", _name, code));

    // `*result` is sound because a listed status can only come from a succeeded request, so
    // `NoResponse` must stay out of the success codes. With {200} listed, a 404 never reaches
    // `Accept`.
    const bool succeeded = std::ranges::count(_successCodes, code) > 0 && Accept(*result);
    try {
        // Also runs when `Accept` has turned an answer down, so a failure action may meet a status
        // that is on the success list.
        if (!succeeded) ResponseActionFail(request);
    } catch (...) {
        // The request has failed either way.
    }

    // Written after the actions, so that their notes are included, and emptied for the handler's
    // next request.
    Logging::Logger::Info(Base::Join("  ", std::exchange(_log, {})));
    return {succeeded ? WebHandlingResultType::Successful : WebHandlingResultType::Failed, code, result};
}

// Only an `UnreadableAnswerException` turns a listed status into a failure. Anything else the
// action throws is logged, and the request still counts as successful.
bool WebHandlerBase::Accept(const WebResult& result) {
    try {
        ResponseActionSuccess(result);
    } catch (const UnreadableAnswerException& problem) {
        AddToLog(problem.what());
        return false;
    } catch (...) {
        Logging::Logger::Error(Base::EscapeControls(Base::Describe(std::current_exception())));
    }
    return true;
}

}  // namespace Skerrow::Game::Controllers::Web
