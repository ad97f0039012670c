#include "runtime/web/EngineWebRequestWrapper.h"

#include "base/Clock.h"
#include "base/Regex.h"
#include "runtime/tasks/EngineTaskUtil.h"
#include "runtime/tasks/KTaskExtensions.h"
#include "runtime/web/EngineWebRequestProxy.h"
#include "runtime/web/WebErrorTexts.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {
namespace {

/// Some platforms give the status only in a header, or at the start of the error text.
int StatusOf(int responseCode, const WebHeaders& headers, std::string_view error) {
    if (responseCode > 0) return responseCode;
    static const Base::Regex statusRegex("HTTP.* ([0-9]+)");
    std::string digits;
    if (const auto line = headers.Find("STATUS")) {
        const auto match = statusRegex.Match(*line);
        digits = match ? match->at(1) : *line;
    } else if (error.size() > 4 && error[3] == ':') {
        digits = error.substr(0, 3);
    }
    return std::max(0, Base::ParseNumber<int>(digits).value_or(0));
}

WebError ErrorOf(int status, WebError kind) {
    const bool kindDecides = status == 0 || status == 200 || (status < 400 && kind != WebError::UnknownError);
    return kindDecides ? kind : WebError::Status;
}

bool IsRetryable(int status, WebError error) {
    using enum WebError;
    if (status == 502 || status == 503 || status == 504) return true;
    return error == NoInternet || error == NoDns || error == Timeout || error == ProgressTimeout ||
           error == NetworkingError;
}

}  // namespace

EngineWebRequestWrapper::EngineWebRequestWrapper(std::string url, const WebRequestBase& request, int timeoutSeconds,
                                                 const ProxyFactory& createProxy)
    : _progressTimeout(request.ProgressTimeoutTimeSpan()),
      _proxy(createProxy ? createProxy() : EngineWebRequestProxy::CreateProxy()),
      _lastProgressChangeTime(Base::Clock::Steady()) {
    _proxy->InitializeEngineWebRequestProxy(std::move(url), HttpVerb(request.Method()));
    if (request.Bytes() && !request.Bytes()->empty()) _proxy->SetUploadData(*request.Bytes());
    for (const auto& [name, value] : request.Headers()) _proxy->SetRequestHeader(name, value);
    _proxy->SetTimeout(timeoutSeconds);
}

Base::Task<bool> EngineWebRequestWrapper::Run() {
    if (!_proxy) return Base::TaskFromResult(false);
    const auto self = shared_from_this();
    return Tasks::KTaskExtensions::CallbackOrForwardErrors(Tasks::EngineTaskUtil::RunEngineCoroutine(Watch(self)),
                                                           [self](const Base::Task<>&) { return self->HasFinished(); });
}

std::string EngineWebRequestWrapper::Error() const {
    if (!_proxy) return {};
    return _fakeAnswer ? _fakeAnswer->Error : _proxy->Error();
}

WebResult EngineWebRequestWrapper::GetResult(WebRequestPtr request) const {
    if (!_proxy) throw Base::InvalidOperationException("The request was disposed.");
    Answer answer =
        _fakeAnswer ? *_fakeAnswer : Answer{Error(), _proxy->GetResponseHeaders(), _proxy->DownloadedData()};
    const int status = StatusOf(_proxy->ResponseCode(), answer.Headers, answer.Error);
    if (!answer.Error.empty() && status < 400) answer.Text.clear();
    auto response = std::make_shared<BasicWebResponse>(status, std::move(answer.Text), std::move(answer.Headers));

    const WebError error = ErrorOf(status, WebErrorTexts::GetWebError(answer.Error));
    if (error == WebError::None) return {std::move(request), std::move(response)};
    return {std::move(request), std::move(response), IsRetryable(status, error), error, answer.Error};
}

void EngineWebRequestWrapper::FakeResponse(std::string error, WebHeaders responseHeaders, std::string text) {
    _fakeAnswer = {std::move(error), std::move(responseHeaders), std::move(text)};
}

Engine::Routine EngineWebRequestWrapper::Watch(std::shared_ptr<EngineWebRequestWrapper> self) {
    self->_proxy->Send();
    while (!self->IsTimedOut() && !self->HasStalled() && !self->HasFinished()) {
        co_await Engine::NextFrame();
        if (!self->_proxy) break;
        self->NoteProgress();
    }
}

void EngineWebRequestWrapper::NoteProgress() {
    const float progress = FakeProgress.value_or(DownloadProgress() + UploadProgress());
    if (std::exchange(_lastProgress, progress) != progress) _lastProgressChangeTime = Base::Clock::Steady();
}

bool EngineWebRequestWrapper::HasFinished() const {
    return _proxy && (_fakeAnswer || (_proxy->IsDone() && !HoldCompletion));
}

bool EngineWebRequestWrapper::HasStalled() const {
    if (_progressTimeout == Base::TimeSpan::Zero()) return false;
    return Base::Clock::Steady() - _lastProgressChangeTime > _progressTimeout;
}

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
