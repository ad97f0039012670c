#include "runtime/web/EngineWebRequest.h"

#include "base/Clock.h"
#include "base/Encoding.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "core/results/MultiPreconditions.h"
#include "runtime/web/BlankTokens.h"
#include "runtime/web/EngineWebRequestWrapper.h"
#include "runtime/web/WebErrorTexts.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {
namespace {

/// Escapes what may not stand in a URL. None unless the URL is absolute.
std::optional<std::string> Normalize(std::string_view url) {
    static const Base::Regex absolute(R"(^(?:file://|[A-Za-z][A-Za-z0-9+.-]*://[^/?#\s]+(?:[/?#]|$)))");
    url = Base::Trim(url);
    if (!absolute.IsMatch(url)) return std::nullopt;
    std::string normalized;
    for (const char& character : url) {
        const bool isPrintable = character > ' ' && character <= '~';
        normalized += isPrintable ? std::string{character} : Base::PercentEncode({&character, 1});
    }
    return normalized;
}

}  // namespace

EngineWebRequest::EngineWebRequest(std::function<void(WebRequestBase&)> rewriteHook, const NetSettings& settings,
                                   Util::DispatcherHandle threadDispatcher, ProxyFactory createProxy)
    : _rewriteHook(std::move(rewriteHook)),
      _threadDispatcher(std::move(threadDispatcher)),
      _createProxy(std::move(createProxy)),
      _maxRetries(settings.MaxInternalErrorRetries) {
    SetTimeoutTimeSpan(settings.DefaultTimeoutTimeSpan);
    SetProgressTimeoutTimeSpan(settings.DefaultProgressTimeoutTimeSpan);
}

void EngineWebRequest::SetHoldCompletion(bool hold) {
    if (!CheckNotDisposed()) return;
    _holdCompletion = hold;
    if (_attempt) _attempt->HoldCompletion = hold;
}

Base::Task<WebResult> EngineWebRequest::Send() {
    ErrorHandling::MultiPreconditions checks;
    checks.False(IsDisposed(), "disposed");
    checks.False(_sent, "sent");
    checks.NotNullOrEmpty(Url(), "No URL specified for web request.");
    if (!checks) return Base::TaskFromResult(Failure(WebError::UnknownError, checks.ErrorMessage()));

    _sent = true;
    if (_rewriteHook) _rewriteHook(*this);
    _sentTime = Base::Clock::Steady();
    const auto url = Normalize(Url());
    if (!url) {
        const std::string message = Base::Format("The URL given was not valid: {0}.  Exception: {1}",
                                                 BlankTokens(Url()), "It needs a scheme and a host.");
        return Base::TaskFromResult(Failure(WebError::UnknownError, message));
    }
    _absoluteUrl = *url;
    OnRequestStarted.RaiseSafely({.Request = Self()});
    const Completion completion;
    StartAttempt(completion, _maxRetries);
    return completion.GetTask();
}

Base::TimeSpan EngineWebRequest::AgeTimeSpan() const {
    return Base::Clock::Steady() - _sentTime;
}

float EngineWebRequest::Progress() const {
    return CheckNotDisposed() && _attempt ? _attempt->DownloadProgress() : 0;
}

float EngineWebRequest::UploadProgress() const {
    return CheckNotDisposed() && _attempt ? _attempt->UploadProgress() : 0;
}

void EngineWebRequest::Dispose() {
    WebRequestBase::Dispose();
    OnInternalWebError.Clear();
    if (const auto attempt = std::exchange(_attempt, nullptr)) attempt->Dispose();
}

void EngineWebRequest::StartAttempt(const Completion& completion, int retries) {
    const bool hasBudget = TimeoutTimeSpan() != Base::TimeSpan::Zero();
    const Base::TimeSpan remaining = hasBudget ? TimeoutTimeSpan() - AgeTimeSpan() : Base::TimeSpan::Zero();
    if (hasBudget && remaining <= Base::TimeSpan::Zero()) return completion.SetResult(BudgetFailure());
    if (IsDisposed()) return FinishAttempt(completion, retries, Base::TaskFromResult(false));
    try {
        const int timeoutSeconds = Base::CeilToInt(remaining.TotalSeconds());
        _attempt = std::make_shared<EngineWebRequestWrapper>(_absoluteUrl, *this, timeoutSeconds, _createProxy);
    } catch (const std::exception& refusal) {
        const WebResult result(Self(), nullptr, false, WebError::UnknownError, refusal.what());
        completion.SetResult(result);
        return OnError.RaiseSafely({Self(), result});
    }
    _attempt->HoldCompletion = _holdCompletion;
    _attempt->Run().OnComplete([self = Self(), completion, retries](const Base::Task<bool>& attempt) {
        self->FinishAttempt(completion, retries, attempt);
    });
}

void EngineWebRequest::FinishAttempt(const Completion& completion, int retries, const Base::Task<bool>& attempt) {
    try {
        const auto result = Judge(completion, retries, attempt);
        if (!result) return;
        _attempt = nullptr;  // A transfer that has stalled is aborted here.
        completion.SetResult(*result);
        (result->PeekSuccessful() ? OnSuccess : OnError).RaiseSafely({Self(), result});
    } catch (...) {
        _attempt = nullptr;
        completion.TrySetException(std::current_exception());
    }
}

std::optional<WebResult> EngineWebRequest::Judge(const Completion& completion, int retries,
                                                 const Base::Task<bool>& attempt) {
    if (IsDisposed()) throw Base::InvalidOperationException("The request was disposed.");
    if (_attempt->IsTimedOut()) return BudgetFailure();
    if (attempt.IsCanceled()) return Failure(WebError::Canceled, "Request canceled.");
    if (!attempt.Result()) {
        const double seconds = ProgressTimeoutTimeSpan().TotalSeconds();
        return Failure(WebError::ProgressTimeout,
                       Base::Format("Request made no progress for {0} seconds and timed out.", seconds));
    }
    if (WebErrorTexts::IsRetryableLowLevelNetworkError(_attempt->Error())) return RetryOrGiveUp(completion, retries);
    return _attempt->GetResult(Self());
}

std::optional<WebResult> EngineWebRequest::RetryOrGiveUp(const Completion& completion, int retries) {
    const std::string error = _attempt->Error();
    OnInternalWebError.RaiseSafely({*this, error, retries > 0});
    if (retries <= 0) {
        return Failure(WebErrorTexts::GetWebError(error), "Gave up retrying after low-level network error: " + error);
    }
    _attempt = nullptr;
    _threadDispatcher.Invoke([self = Self(), completion, retries] { self->StartAttempt(completion, retries - 1); });
    return std::nullopt;
}

WebResult EngineWebRequest::Failure(WebError kind, std::string message) {
    return {Self(), nullptr, true, kind, std::move(message)};
}

WebResult EngineWebRequest::BudgetFailure() {
    const double seconds = TimeoutTimeSpan().TotalSeconds();
    return Failure(WebError::Timeout, Base::Format("Request timed out after {0} seconds.", seconds));
}

std::shared_ptr<EngineWebRequest> EngineWebRequest::Self() {
    return std::static_pointer_cast<EngineWebRequest>(shared_from_this());
}

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
